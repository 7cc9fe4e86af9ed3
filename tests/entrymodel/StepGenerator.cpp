/*
 * Makes random sequences of user steps that make sense on the screen at the moment they are
 * played. sequence() keeps a model of its own and applies each step to it, so next() always
 * chooses from the current state. offered() answers the same question for a given step, which lets
 * shortened sequences be checked. The conditions in next() and offered() must be kept in
 * agreement.
 */
#include "StepGenerator.h"

namespace entrymodel {

namespace {

struct Choice
{
    // A share relative to the other choices on offer, not a percentage.
    int weight;
    UserStep step;
};

UserStep step(const QString& verb, const QStringList& args = {}) { return UserStep{verb, args}; }

} // namespace

Sequence StepGenerator::sequence(Screen screen, int maxSteps)
{
    EntryModel model(screen);
    Sequence out;
    const int steps = 1 + below(maxSteps);
    for (int i = 0; i < steps; ++i) {
        out << next(model);
        model.apply(out.back());
    }
    return out;
}

QStringList StepGenerator::addArgs(const EntryModel& model)
{
    if (model.rows().single()) {
        QStringList free;
        // Contents already listed are left out, compared in the list's form: "50" is looked for as
        // "50.00%". Once all three are there the result is empty, and next() offers no add.
        for (const char* sc : {"50", "25", "80"}) {
            if (!model.rows().list().contains(QLatin1String(sc) + QStringLiteral(".00%")))
                free << QLatin1String(sc);
        }
        return free.isEmpty() ? QStringList() : QStringList{pick(free)};
    }
    // Now and then a blank description or a quantity of 0, which add_desc refuses or drops.
    static const QStringList descs{"A", "B", "C", "A", "B", "C", "-"};
    // Repeated values make the draw uneven: 0 is one entry in seven, as is the blank "-" among the
    // descriptions.
    static const QStringList quantities{"10", "2.5", "300", "10", "2.5", "300", "0"};
    return {pick(descs), pick(quantities)};
}

UserStep StepGenerator::next(const EntryModel& model)
{
    QList<Choice> choices;
    // With ER in front, the page's boxes, list and buttons cannot be reached, so only ER itself
    // and the way back are offered.
    if (model.tab() == 3) {
        static const QStringList ers{"1", "2.5", "0", "-", "abc", "1,5"};
        choices << Choice{3, step("er", {pick(ers)})} << Choice{3, step("tab", {"page"})};
    } else {
        if (model.focusedBox()) {
            static const QStringList others{"a", "-", ".", ","};
            choices << Choice{30, step("key", {QString::number(below(10))})} << Choice{5, step("key", {pick(others)})}
                    << Choice{5, step("backspace")} << Choice{8, step("enter")};
        }
        for (const ModelBox& b : model.boxes()) {
            if (b.visible)
                choices << Choice{b.mode == 0 ? 3 : 5, step("click", {b.name})};
        }
        choices << Choice{3, step("click", {"grid"})};
        const int rows = int(model.rows().rows().size());
        // Guarded because a list index cannot be drawn from an empty list.
        if (rows > 0)
            choices << Choice{3, step("list", {QString::number(below(int(model.rows().list().size())))})};
        if (model.infVisible())
            choices << Choice{4, step("inf")};
        if (const QStringList args = addArgs(model); !args.isEmpty()) {
            // An empty blend gets a weight of 25 so that rows soon appear; without them list and
            // delete steps are not offered. Once it has rows, add falls back to 3.
            choices << Choice{model.rows().single() || rows > 0 ? 3 : 25, step("add", args)}
                    << Choice{1, step("ctrl+n", args)};
        }
        const int first = model.rows().single() ? 1 : 0; // the 100 % row has no Delete
        // With 3 rows, a single product draws from rows 1 and 2, a blend from 0 to 2. Two times in
        // three the question is answered yes.
        if (rows > first)
            choices << Choice{2,
                              step("delete", {QString::number(first + below(rows - first)), below(3) ? "yes" : "no"})};
        choices << Choice{1, step("clear")} << Choice{1, step("ctrl+r")} << Choice{1, step("save")}
                << Choice{1, step("ctrl+s")} << Choice{1, step("name")};
        if (model.screen() == Screen::Page2)
            choices << Choice{2, step("tab", {"er"})};
    }
    int total = 0;
    for (const Choice& c : choices)
        total += c.weight;
    // The draw walks through the weights. On tab 3 they are 3 and 3: a draw of 4 passes the first,
    // leaving 1, which is below 3, so the second step is taken.
    int at = below(total);
    for (const Choice& c : choices) {
        if (at < c.weight)
            return c.step;
        at -= c.weight;
    }
    return choices.back().step;
}

// Judges only whether the step is possible in this state, not how likely it is. Verbs without a
// condition, such as "save" or "name", fall through to true.
bool StepGenerator::offered(const EntryModel& model, const UserStep& step)
{
    const QString& verb = step.verb;
    const int rows = int(model.rows().rows().size());
    if (model.tab() == 3)
        return verb == QLatin1String("er")
            || (verb == QLatin1String("tab") && step.args.value(0) == QLatin1String("page"));
    if (verb == QLatin1String("er"))
        return false;
    if (verb == QLatin1String("key") || verb == QLatin1String("backspace") || verb == QLatin1String("enter"))
        return model.focusedBox() != nullptr;
    if (verb == QLatin1String("click")) {
        // A hidden box cannot be clicked. A name that is no box is accepted only if it is the
        // grid.
        for (const ModelBox& b : model.boxes()) {
            if (b.name == step.args.value(0))
                return b.visible;
        }
        return step.args.value(0) == QLatin1String("grid");
    }
    if (verb == QLatin1String("list"))
        return step.args.value(0).toInt() < int(model.rows().list().size());
    if (verb == QLatin1String("inf"))
        return model.infVisible();
    // A blend may repeat a description, but a single product may not list the same content twice.
    if (verb == QLatin1String("add") || verb == QLatin1String("ctrl+n"))
        return !model.rows().single() || !model.rows().list().contains(step.args.value(0) + QStringLiteral(".00%"));
    if (verb == QLatin1String("delete")) {
        const int row = step.args.value(0).toInt();
        return row < rows && (!model.rows().single() || row > 0);
    }
    if (verb == QLatin1String("tab"))
        return model.screen() == Screen::Page2;
    return true;
}

} // namespace entrymodel

#include "SolidContentScreens.h"

#include "SolidContentFile.h"
#include "SolidContentScreen.h"

#include "shell/RunState.h"

namespace {

// The screen owns its file; the manager reads the same one.
class OwningScreen : public SolidContentScreen
{
public:
    OwningScreen(RunState& state, SolidContentKind kind, std::unique_ptr<SolidContentFile> file, QWidget* parent)
        : SolidContentScreen(state, kind, std::make_unique<Forward>(*file), *file, parent), m_file(std::move(file))
    {
    }

private:
    // The storage seen through the file that the screen keeps alive.
    class Forward : public SolidContentStorage
    {
    public:
        explicit Forward(SolidContentFile& file) : m_file(file) {}
        StoreResult<bool> exists(const QString& n) override { return m_file.exists(n); }
        StoreStatus replace(const QString& n, const std::vector<SolidContentRow>& r) override
        {
            return m_file.replace(n, r);
        }
        StoreResult<std::vector<SolidContentRow>> load(const QString& n) override { return m_file.load(n); }
        StoreStatus compact() override { return m_file.compact(); }

    private:
        SolidContentFile& m_file;
    };

    std::unique_ptr<SolidContentFile> m_file;
};

std::unique_ptr<QDialog> make(RunState& state, SolidContentKind kind, QWidget* parent)
{
    const auto tableKind = kind.product() == SolidContentKind::Product::Resin ? SolidContentTable::Kind::Oh
                                                                              : SolidContentTable::Kind::Nco;
    auto table = SolidContentTable::open(state.workFolder(), tableKind, DbfTable::Access::Exclusive);
    if (!table) {
        state.prompter().message(QStringLiteral("NOTE"), table.error().describe());
        return nullptr;
    }
    auto file = std::make_unique<SolidContentFile>(std::move(table.value()));
    return std::make_unique<OwningScreen>(state, kind, std::move(file), parent);
}

} // namespace

std::unique_ptr<QDialog> SolidContentScreens::resin(RunState& state, QWidget* parent)
{
    return make(state, SolidContentKind::resin(), parent);
}

std::unique_ptr<QDialog> SolidContentScreens::curingAgent(RunState& state, QWidget* parent)
{
    return make(state, SolidContentKind::curingAgent(), parent);
}

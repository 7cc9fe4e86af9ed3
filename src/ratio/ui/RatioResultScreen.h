#pragma once

#include "RatioBox.h"

#include "ratio/HandOver.h"
#include "ratio/MixingSheet.h"
#include "ratio/Navigation.h"
#include "ratio/NewRatioEntry.h"
#include "ratio/RatioReportFeed.h"

#include "reports/ReportInput.h"
#include "reports/ReportLayout.h"
#include "screens/ModalScreen.h"

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

namespace pu::screens {
class RunState;
}

namespace pu::ratio::ui {

// The one form of the ratio result screens (the weight ratio's, the volume ratio's): the
// original ratio with its report (R1), a wanted new ratio with its report, the suggested
// thinner, the mixing sheet of a batch (mixingSheet), the screen's own buttons and Exit
// (Command2). The three boxes can be selected and copied. A ratio's screen names its boxes
// and captions and answers with its calculation; the form reads the new ratio as typed,
// shows what the calculation gives back, previews the reports and, on Exit, goes where the
// moves table says, asking first whether to keep the suggested thinner on its side. In the
// not-computable case no ratio shows and none can be entered.
class RatioResultScreen : public screens::ModalScreen
{
    Q_OBJECT

public:
    const Outcome& outcome() const { return m_outcome; }
    // What the last report previewed was given.
    const std::optional<reports::ReportInput>& lastReport() const { return m_lastReport; }

protected:
    // What tells one ratio's form from the other's.
    struct Form
    {
        struct Row
        {
            const char* label; // objectName of the row's label
            QString caption;
            const char* box; // objectName of the row's figure box
        };

        QString objectName;
        Frame frame = Frame::Titled;
        QString title;
        Screen screen = Screen::WeightRatio; // the screen's place in the moves table
        Screen behind = Screen::Chooser;     // where the user lands unless Exit says otherwise
        reports::ReportKind report = reports::ReportKind::WeightRatio;
        QString mask; // of the three boxes
        RatioBox::Zero zero = RatioBox::Zero::Blank;
        std::array<Row, 3> rows; // the original ratio, the new ratio, the suggested thinner
        const char* newRatioReport = "R2";
        // A suggested thinner that the box shows as asterisks is neither reported nor kept (the
        // box is narrower than the quantity a blend takes).
        bool onlyAShownThinner = false;
        MixingSheet::Basis basis = MixingSheet::Basis::Weight; // what the mixing sheet's batch is
    };

    RatioResultScreen(screens::RunState& state, const HandOver& handOver, const Form& form, QWidget* parent);

    // Lays the form out, with the screen's own button (if it has one) before Exit, and shows
    // the original ratio: std::nullopt in the not-computable case. Called once, at the end of
    // the ratio's constructor.
    void open(const std::optional<core::Figure>& originalRatio, const std::vector<QPushButton*>& ownButtons = {});

    // The ratio's calculation: what leaving the new-ratio box with `wanted` shows, the report
    // of the original ratio and that of the new ratio with the thinner as shown. std::nullopt
    // when the server did not answer.
    virtual std::optional<NewRatioEntry> enterNewRatio(const core::Figure& wanted) = 0;
    virtual std::optional<RatioReportFeed> originalReport() = 0;
    virtual RatioReportFeed newRatioReport(const core::Figure& wanted, const core::Figure& thinner) = 0;
    // The mixing sheet of `batch` with the new ratio `wanted` (0: none).
    virtual MixingSheet::Result mixingSheet(const core::Figure& batch, const core::Figure& wanted) const = 0;
    // The server is lost: the screen is closing and takes nothing more.
    virtual bool connectionLost() const { return false; }

    // What was typed into the new-ratio box and not read yet is read now; false when it was
    // refused, or when the screen is closing.
    bool takeNewRatio();
    void closeWith(const Outcome& outcome);

    screens::RunState& m_state;
    const HandOver& m_handOver;

private:
    void newRatioLeft();
    void previewOriginal();
    void previewNewRatio();
    void showMixingSheet();
    void preview(const RatioReportFeed& feed);
    void exit();
    // The connection-lost rule has told the user and ended the run: this screen and every one
    // behind it close, back to the workspace, which closes too.
    void closeAfterLoss();
    bool thinnerShown() const;

    Form m_form;
    std::optional<core::Figure> m_originalRatio;
    std::optional<Thinner> m_thinner; // as the thinner box shows it, with its side
    Outcome m_outcome;
    std::optional<reports::ReportInput> m_lastReport;
    RatioBox* m_originalBox = nullptr;
    RatioBox* m_newRatioBox = nullptr;
    RatioBox* m_thinnerBox = nullptr;
    QPushButton* m_originalReport = nullptr;
    QPushButton* m_newRatioReport = nullptr;
    QPushButton* m_mixingSheet = nullptr;
    std::array<QLabel*, 3> m_labels{};
};

} // namespace pu::ratio::ui

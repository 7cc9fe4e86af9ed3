#pragma once

#include "server/LibraryContent.h"
#include "server/LibraryKind.h"

#include <QString>

class QWidget;

namespace pu::screens {
class RunState;
} // namespace pu::screens

namespace pu::store::ui {

// The steps of a calculator's Publish: a blank name is refused with the screen's own message
// (as its Save does), a short comment is asked (Cancel publishes nothing), the calculation goes
// to the team library of the run's connection as a new version, and the version is confirmed
// ("Published as version 3."). Failures are told (LibraryFailure).
class PublishSteps
{
public:
    // Whether a version was published.
    static bool publish(screens::RunState& state, server::LibraryKind kind, const QString& name,
                        const QString& blankMessage, const server::LibraryContent& content, QWidget* parent);
};

} // namespace pu::store::ui

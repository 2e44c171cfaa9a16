#pragma once
// Probe for the host integrator's top-level window, by its exact title.

#include <QString>
#include <functional>

namespace ui {

// True when a visible top-level window titled exactly `title` exists.
bool hostWindowExists(const QString &title);
// Tests replace the probe; an empty one restores the real one.
void setHostWindowProbe(std::function<bool(const QString &)> probe);

} // namespace ui

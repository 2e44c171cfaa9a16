#pragma once
// Help by context number. The installation's help folder holds one page per topic,
// "<context>.htm" or "<context>.html", beside the help file that the program names at start.

#include <QString>
#include <functional>

namespace ui {

// The help file of the run; its folder is the help folder.
void setHelpFile(const QString &path);
QString helpFile();

// Opens the topic; when the installation has no page for it, says so through the message seam.
void showHelp(int context);
// The contents: the help folder's "index.htm" (or ".html"), and the same plain message without one.
// Through a test handler it arrives as context kHelpContents.
constexpr int kHelpContents = 0;
void showHelpContents();

// Tests replace the viewer; an empty one restores the real one.
using HelpHandler = std::function<void(int context)>;
void setHelpHandler(HelpHandler handler);

} // namespace ui

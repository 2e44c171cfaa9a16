#pragma once
// Start and end of tarvin.

namespace core {

class MDIFrm;

// Start-up: the utility component, the host window "Velquor", one copy only,
// then the main window and its loading. Answers the main window, or nullptr
// when the program is to end (the reason has been shown).
MDIFrm *Main();

// The end: releases the database, the utility component and the claim to be
// the running copy, and ends the event loop.
void FinPrograma();

} // namespace core

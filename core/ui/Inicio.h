#pragma once
// Start and end of tarvin.

namespace core {

class MDIFrm;

// Start-up: the utility component, the host window "Velquor", one copy only,
// then the main window and its loading. Answers the main window, or nullptr
// when the program is to end (the reason has been shown).
MDIFrm *Main();

// One copy per database as well, whatever the user or runtime folder: the lock
// beside the shared database gsRutaBD, taken once it is open and before
// anything is written into it (the working copy is one per database), held
// until FinPrograma. False when another copy holds it or it cannot be taken;
// the reason has been shown and the caller ends.
bool UnaCopiaPorBase();

// The end: releases the database, the utility component and the claims to be
// the running copy, and ends the event loop.
void FinPrograma();

} // namespace core

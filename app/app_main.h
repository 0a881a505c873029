// The program entry.
#pragma once

// Creates the nine windows in their order: fMain (whose start-up runs to its end first), fHenka,
// fKeyboard, fVersion, fWordTrans, fWordPhrase, f_export, f_progress, fTutor. A later window may
// read in its own start-up what an earlier one has set. The main window is shown as soon as it is
// made; no input is handled until the message loop runs.
void create_windows();

// Destroys the nine windows, newest first, and empties their instances. The program does this
// when its message loop has ended, while the toolkit is still there for the windows to go.
void destroy_windows();

// Starts the application, creates the windows and runs the message loop until the main window
// closes. An exception that reaches it is shown in a message box; returns 0.
int app_main(int argc, char** argv);

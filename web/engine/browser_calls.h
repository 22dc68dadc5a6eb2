#pragma once

// What the engine's bridge asks of the page: each calls the page's view
// object, handed to the module when the page creates it.
namespace varnaga::web::page {

void ControlChanged(int window, int control, const char* text, int flags, int fore, int back, const char* spoken,
                    bool syncing);
void WindowState(int window, int state);
void WindowCaption(int window, const char* caption);
void WindowToFront(int window);
// Returns when the player has closed the page's box.
void ShowBox(const char* text, int icon, const char* title);
void EndProgram();
void OpenHelp();

}  // namespace varnaga::web::page

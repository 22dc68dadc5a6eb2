#pragma once

// What the engine's bridge asks of the page: each calls the page's view
// object, handed to the module when the page creates it.
namespace varnaga::web::page {

void ControlChanged(int window, int control, const char* text, int flags, int fore, int back, const char* spoken,
                    const char* layout);
void WindowState(int window, int state);
void WindowCaption(int window, const char* caption);
void WindowToFront(int window);
// Returns when the player has closed the page's box.
void ShowBox(const char* text, int icon, const char* title);
void EndProgram();
// What the player's event changed, for the page's polite live region.
void Announce(const char* text);
// What a window shows, said as it opens where it has nothing to focus.
void WindowSummary(int window, const char* summary);
void OpenHelp();

}  // namespace varnaga::web::page

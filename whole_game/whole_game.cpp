/*
 * Gathers the window designs into one table and builds a game on it. The base class receives the
 * table first, and the Bind calls then attach the rules to the finished base.
 */
#include "whole_game/whole_game.h"

#include "campaign/manager_window.h"
#include "economy/earnings_window.h"
#include "economy/property_window.h"
#include "gang/hiring.h"
#include "gang/showdown_window.h"
#include "leisure/leisure_window.h"
#include "leisure/roulette_window.h"
#include "leisure/slot_window.h"
#include "startup/about_window.h"
#include "startup/main_window.h"
#include "startup/name_window.h"
#include "turn/next_day.h"

namespace varnaga {

namespace {

// In the order of WindowId.
const WindowDesigns kDesigns{
    &kMainWindowDesign,     &kNameWindowDesign,    &kEarningsWindowDesign, &kPropertyWindowDesign,
    &kLeisureWindowDesign,  &kManagerWindowDesign, &kRouletteWindowDesign, &kSlotWindowDesign,
    &kShowdownWindowDesign, &kAboutWindowDesign,
};

}  // namespace

// Returns the same table the constructor uses, so positions agree: the main window is 0 and the
// about window 9.
const WindowDesigns& GameDesigns() { return kDesigns; }

WholeGame::WholeGame(Services services) : Game(services, kDesigns) {
    BindMainWindow(*this);
    BindNameWindow(*this);
    BindEarningsWindow(*this);
    BindPropertyWindow(*this);
    // Hiring, like the next day below, has rules to bind but no design of its own in the table.
    BindHiring(*this);
    BindShowdownWindow(*this);
    BindManagerWindow(*this);
    BindLeisureWindow(*this);
    BindRouletteWindow(*this);
    BindSlotWindow(*this);
    BindNextDay(*this);
}

}  // namespace varnaga

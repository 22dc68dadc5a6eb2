#include "core/game_state.h"

#include <cassert>

#include "core/number_text.h"
#include "core/window.h"

namespace varnaga {

namespace {

std::size_t ResolvedIndex(const Window& window, std::string_view control) {
    std::size_t index = window.IndexOf(control);
    assert(index != Window::npos && "a field names a control its window does not have");
    return index;
}

}  // namespace

Field::Field(Window& window, std::string_view control)
    : window_(&window), index_(ResolvedIndex(window, control)) {}

const std::string& Field::Text() const { return window_->At(index_).Text(); }

void Field::SetText(std::string_view text) { window_->At(index_).SetText(text); }

double Field::Value() const { return NumberFromText(Text()); }

void Field::SetValue(double value) { SetText(TextFromNumber(value)); }

Flag::Flag(Window& window, std::string_view control)
    : window_(&window), index_(ResolvedIndex(window, control)) {}

bool Flag::IsSet() const { return window_->At(index_).Visible(); }

void Flag::Set(bool on) { window_->At(index_).SetVisible(on); }

GameState::GameState(Window& main, Window& manager, Window& name)
    : Day(main, "Label1"),
      Month(main, "Label2"),
      Year(main, "Label30"),
      DayStep(main, "Label21"),
      Money(main, "Label24"),
      Rating(main, "Label6"),
      Rank(main, "Label8"),
      Occupation(main, "Label10"),
      Fighters(main, "Label25"),
      IncomeSource(main, "Label27"),
      Income(main, "Label28"),
      Mood(main, "Label46"),
      CarName(main, "Label36"),
      HomeName(main, "Label37"),
      CarLevel(main, "Label15"),
      HomeLevel(main, "Label20"),
      Trust(main, "Label52"),
      WeaponsLegal(main, "Label60"),
      HireCount(main, "Text4"),
      ManagerName(manager, "Label2"),
      ManagerFee(manager, "Label4"),
      PlayerName(name, "Text1") {}

}  // namespace varnaga

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varnaga {

class Window;

// A figure of the game: the text of one control. Reading or writing it
// touches the control's window, as a rule does. Numeric fields read with
// NumberFromText and write with TextFromNumber.
class Field {
public:
    Field(Window& window, std::string_view control);

    const std::string& Text() const;
    void SetText(std::string_view text);
    bool Is(std::string_view text) const { return Text() == text; }

    double Value() const;
    void SetValue(double value);
    void Add(double amount) { SetValue(Value() + amount); }

private:
    Window* window_;
    std::size_t index_;
};

// A yes-or-no figure: whether a control is visible.
class Flag {
public:
    Flag(Window& window, std::string_view control);

    bool IsSet() const;
    void Set(bool on);

private:
    Window* window_;
    std::size_t index_;
};

// The one record of the game, named over the controls that show it. It holds
// nothing itself: every read and write goes to the windows.
class GameState {
public:
    GameState(Window& main, Window& manager, Window& name);

    Field Day;
    Field Month;
    Field Year;
    Field DayStep;
    Field Money;
    Field Rating;
    Field Rank;
    Field Occupation;
    Field Fighters;
    Field IncomeSource;
    Field Income;
    Field Mood;
    Field CarName;
    Field HomeName;
    Field CarLevel;
    Field HomeLevel;
    Field Trust;
    Flag WeaponsLegal;
    Field HireCount;
    Field ManagerName;
    Field ManagerFee;
    Field PlayerName;
};

}  // namespace varnaga

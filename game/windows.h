#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/window.h"

namespace varnaga {

// The game's windows by name. Their designs and rules come from the windows'
// own folders; the hub only keeps one instance of each.
enum class WindowId : std::size_t { Main, Name, Earnings, Property, Leisure, Manager, Roulette, Slots, Showdown, About };
inline constexpr std::size_t kWindowCount = static_cast<std::size_t>(WindowId::About) + 1;

// One design for each window, in the order of WindowId.
using WindowDesigns = std::array<const WindowDesign*, kWindowCount>;

// Every window of the game, one instance each for the whole run.
class Windows {
public:
    explicit Windows(const WindowDesigns& designs);

    Window& Get(WindowId id) { return *all_[static_cast<std::size_t>(id)]; }
    const Window& Get(WindowId id) const { return *all_[static_cast<std::size_t>(id)]; }

    Window& Main() { return Get(WindowId::Main); }
    Window& Name() { return Get(WindowId::Name); }
    const Window& Main() const { return Get(WindowId::Main); }
    const Window& Name() const { return Get(WindowId::Name); }
    Window& Earnings() { return Get(WindowId::Earnings); }
    Window& Property() { return Get(WindowId::Property); }
    Window& Leisure() { return Get(WindowId::Leisure); }
    Window& Manager() { return Get(WindowId::Manager); }
    Window& Roulette() { return Get(WindowId::Roulette); }
    Window& Slots() { return Get(WindowId::Slots); }
    Window& Showdown() { return Get(WindowId::Showdown); }
    Window& About() { return Get(WindowId::About); }

    Window* Find(std::string_view name);
    std::span<Window* const> All() const { return all_; }

private:
    std::vector<std::unique_ptr<Window>> owned_;
    std::vector<Window*> all_;
};

}  // namespace varnaga

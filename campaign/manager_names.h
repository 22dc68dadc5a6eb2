#pragma once

#include <array>

namespace varnaga {

// Drawn by a roll of 0 to 9 at start-up and whenever the manager window loads.
inline constexpr std::array<const char*, 10> kManagerNameTable{
    "Аким Жуборез",   "Лука Свистунов",  "Ерофей Колобродов", "Фома Пятаков",   "Ипат Громыхало мл.",
    "Савва Кочергин", "Прохор Лоскутов", "Мирон Тюфякин",     "Зосим Картузов", "Евсей Чубаров",
};

}  // namespace varnaga

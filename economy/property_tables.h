#pragma once

#include <array>
#include <string_view>

namespace varnaga {

struct PropertyItem {
    std::string_view level;  // what CarLevel or HomeLevel holds once it is bought
    std::string_view button;
    std::string_view caption;
    int price;
    int ratingGain;
    std::string_view nameOnPurchase;
    std::string_view nameAfterTurn;  // the name every turn derives from the level
};

inline constexpr std::string_view kNoCarName = "Велосипед";
inline constexpr std::string_view kNoHomeName = "В подъезде";

// Only the level-6 car is named differently once a turn has passed.
inline constexpr std::array<PropertyItem, 6> kCarTable{{
    {"1", "Command5", "ЗАПОРожец (1000)", 1000, 10, "ЗАПОРожец", "ЗАПОРожец"},
    {"2", "Command6", "\"Победа\" (2000)", 2000, 20, "Победа", "Победа"},
    {"3", "Command7", "Ока (2500)", 2500, 30, "Ока", "Ока"},
    {"4", "Command8", "Mercedes (5000)", 5000, 40, "Mercedes", "Mercedes"},
    {"5", "Command9", "Land Cruiser (6500)", 6500, 50, "Land Cruiser", "Land Cruiser"},
    {"6", "Command10", "Как у Джимми Брасса (8000)", 8000, 60, "Как у Джимми Брасса", "Машину, как у Джимми Брасса"},
}};

inline constexpr std::array<PropertyItem, 6> kDwellingTable{{
    {"1", "Command11", "Общежитие (1200)", 1200, 20, "Общежитие", "Общежитие"},
    {"2", "Command12", "Коммуналка (1800)", 1800, 30, "Коммуналка", "Коммуналка"},
    {"3", "Command13", "Комнату (2500)", 2500, 40, "Комнату", "Комнату"},
    {"4", "Command14", "У тещи (3000)", 3000, 50, "У тещи", "У тещи"},
    {"5", "Command15", "Коттедж (5000)", 5000, 60, "Коттедж", "Коттедж"},
    {"6", "Command16", "Вилла во Флориде (15000)", 15000, 70, "Вилла во Флориде", "Вилла во Флориде"},
}};

}  // namespace varnaga

#include "core/access_key.h"

namespace varnaga {

bool MarksAccessKeys(ControlKind kind) {
    return kind == ControlKind::CommandButton || kind == ControlKind::OptionButton || kind == ControlKind::Frame ||
           kind == ControlKind::MenuItem;
}

AccessKeyCaption ParseAccessKey(std::string_view caption) {
    AccessKeyCaption parsed;
    parsed.plain.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&' && parsed.keyAt == std::string::npos) parsed.keyAt = parsed.plain.size();
        }
        parsed.plain += caption[i];
    }
    return parsed;
}

}  // namespace varnaga

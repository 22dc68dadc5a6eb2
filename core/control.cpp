#include "core/control.h"

namespace varnaga {

Control::Control(const ControlDesign& design) : design_(&design) { Reset(); }

void Control::Reset() {
    text_ = design_->caption;
    visible_ = design_->visible;
    enabled_ = design_->enabled;
    checked_ = design_->checked;
    fore_ = design_->fore;
    back_ = design_->back;
    Changed();
}

void Control::Changed() {
    if (observer_ != nullptr) observer_->ControlChanged(*this);
}

void Control::SetText(std::string_view text) {
    ++writes_;
    if (text_ == text) return;
    text_.assign(text);
    Changed();
}

void Control::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Changed();
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Changed();
}

void Control::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    Changed();
}

void Control::SetFore(Rgb colour) {
    if (fore_ == colour) return;
    fore_ = colour;
    Changed();
}

void Control::SetBack(Rgb colour) {
    if (back_ == colour) return;
    back_ = colour;
    Changed();
}

}  // namespace varnaga

#pragma once

#include <functional>

#include <QWidget>

#include "core/control.h"

namespace varnaga::qt {

using ClickHandler = std::function<void()>;
using TypeHandler = std::function<void(const QString&)>;

// The widget that draws a control of the given kind, placed from its design.
// Clicks and typing go to the handlers; nothing is changed here.
QWidget* CreateControlWidget(const ControlDesign& design, QWidget* parent, ClickHandler onClick, TypeHandler onType);

// Brings the widget in line with the control: text, visibility, enabled
// state, check mark and colours. Every text is shown as plain text.
void ShowControl(QWidget* widget, const Control& control);

// Makes ready now what drawing the control will need: the fonts its caption
// is measured and drawn in, and its picture for a screen of the given device
// pixel ratio, so that its window's first opening finds them at hand.
void PrepareControl(const ControlDesign& design, qreal ratio);

}  // namespace varnaga::qt

#pragma once

#include <QWidget>

#include "platform/controls.hpp"

namespace platform::qt {

// The widget behind a control of this backend.
inline QWidget* Widget(const TControl* control) { return static_cast<QWidget*>(control->Native()); }

}  // namespace platform::qt

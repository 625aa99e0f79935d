#pragma once
// Tags that tie Qt widgets to the model objects they show, so that input
// can be routed and windows found again without the view at hand.

#include "platform/forms/Forward.h"

class QObject;

namespace qtview {

void tagWindow(QObject& widget, forms::Window& w);
forms::Window* windowOf(const QObject* widget);

} // namespace qtview

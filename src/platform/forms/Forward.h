/*
 * Forward declarations of the forms types, so headers can name them by reference or pointer
 * without their definitions.
 */
#pragma once

namespace forms {
class Application;
class Window;
class Control;
class TextBox;
class ListBox;
class OptionButton;
class CheckBox;
class MenuItem;
class ModalLoop;
class ViewObserver;
struct ControlDef;
struct MenuDef;
struct WindowDef;
} // namespace forms

#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;

namespace ui {

// Either Enter key: the main keyboard's Return or the keypad's Enter.
bool isEnter(const QKeyEvent* e);

// Calls `fn` for each key press on `w` before the widget sees it; when `fn` gives true
// the key is taken. The filter lives as long as the widget.
void onKey(QWidget* w, std::function<bool(QKeyEvent*)> fn);

// Enter (either key) moves the focus to the next control, or runs `next` when given.
void enterMovesOn(QWidget* w, std::function<void()> next = {});
// Typed letters arrive upper-cased.
void upperCase(QWidget* w);
// F1 runs `picker`.
void onF1(QWidget* w, std::function<void()> picker);
// A typed apostrophe arrives as a backtick.
void apostropheToBacktick(QWidget* w);
// Only the given characters (and editing keys) get through; `upper` upper-cases letters.
void allowOnly(QWidget* w, const QString& chars);

// The search box of a list window: typed letters arrive upper-cased, Enter (either key) runs
// `search`, and Down moves the focus to `list`, after `toList` when given (which may make a
// row of the list current first).
void searchBox(QWidget* box, std::function<void()> search, QWidget* list, std::function<void()> toList = {});

// From now on an Alt chord types nothing into any control of the program: it is a button's key
// (its letter underlined), and one that no button takes (the button disabled, or no window of
// the program active) does nothing. A chord with Ctrl as well passes (AltGr, where the keyboard
// reports it so, types its character), and the letters of an open menu still choose its items.
// Every window asks for it when it is made (ui::Form).
void altChordsTypeNothing();

// Sends `text` to `w` as if typed, one key event per character (for key translation).
void sendText(QWidget* w, const QString& text);

// The text a key event would type, after the filters above.
QString apostrophesToBackticks(QString text);

}  // namespace ui

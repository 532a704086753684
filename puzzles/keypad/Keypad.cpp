/*
 * Turns button presses into typed text and compares it with the code. enter() wires the buttons on
 * the host; a tap reaches digit(), which updates the count and display and then calls check().
 * Once the text and gates agree, check() sets opened_ and runs the success step, and later calls
 * return false at once.
 */
#include "puzzles/keypad/Keypad.h"

#include "engine/display/Container.h"
#include "engine/display/Shape.h"

namespace puzzles {

using engine::Container;
using engine::DisplayObject;
using engine::Event;
using engine::EventType;
using framework::Level;

// With a null host nothing is exposed or wired, and displayField() gives null.
KeypadPad::KeypadPad(Container* host, KeypadParams p) : host_(host), p_(std::move(p)) {
    if (!host_) return;
    if (!p_.countField.empty()) host_->exposeField(p_.countField, &count_);
    if (!p_.keptField.empty()) host_->exposeField(p_.keptField, &kept_);
    if (!p_.lastField.empty()) host_->exposeField(p_.lastField, &last_);
}

Level* KeypadPad::level() const {
    if (auto* l = dynamic_cast<Level*>(host_)) return l;
    if (auto* prop = dynamic_cast<framework::Prop*>(host_)) return prop->level();
    return Level::current();
}

engine::Text* KeypadPad::displayField() const {
    return host_ ? dynamic_cast<engine::Text*>(host_->find(p_.display)) : nullptr;
}

std::string KeypadPad::displayText() const {
    engine::Text* t = displayField();
    return t ? t->text() : std::string();
}

void KeypadPad::enter() {
    if (!host_) return;
    count_ = 0;
    for (int d = 0; d <= 9; ++d)
        if (DisplayObject* b = host_->find(p_.digitPrefix + std::to_string(d))) {
            b->buttonMode = true;
            b->on(EventType::Press, this, &KeypadPad::digitTap);
        }
    if (DisplayObject* c = host_->find(p_.clear)) {
        c->buttonMode = true;
        c->on(EventType::Press, this, &KeypadPad::clearTap);
    }
}

void KeypadPad::digitTap(Event& e) {
    if (!e.currentTarget) return;
    const std::string& n = e.currentTarget->name;
    // The digit is the name after its first character: exactly one decimal digit.
    if (n.size() != p_.digitPrefix.size() + 1) return;
    const char c = n.back();
    if (c < '0' || c > '9') return;
    digit(c - '0');
}

void KeypadPad::clearTap(Event&) { clear(); }

void KeypadPad::digit(int d) {
    if (d < 0 || d > 9) return;
    engine::Text* t = displayField();
    const std::string ch(1, char('0' + d));
    // Here count_ also grows past the limit: with maxDigits 10 the eleventh tap makes it 11 and
    // types nothing. kept_ and last_ are not written in this mode, so it needs
    // KeypadCompare::Display.
    if (p_.counting == KeypadCount::EveryTap) {
        ++count_;
        if (count_ == 1 && p_.replaceAtFirst && t) t->setText("");
        if (count_ <= p_.maxDigits && t) t->setText(t->text() + ch);
    } else if (count_ < p_.maxDigits) {
        if (count_ == 0 && p_.replaceAtFirst && t) t->setText("");
        ++count_;
        if (t) t->setText(t->text() + ch);
        last_ = ch;
        // Without a display the kept text is built from the digits alone.
        kept_ = t ? t->text() : kept_ + ch;
    }
    check();
}

// kept_ and last_ stay as they are until the next accepted digit.
void KeypadPad::clear() {
    count_ = 0;
    if (engine::Text* t = displayField()) t->setText("");
}

bool KeypadPad::check() {
    if (opened_) return false;
    const std::string typed = p_.compare == KeypadCompare::Kept ? kept_ : displayText();
    if (typed != p_.code) return false;
    Level* l = level();
    if (!l || !l->allFlags(p_.gates)) return false;
    // Set before the success step, and only once the gates hold, so the right code typed too early
    // can still open later.
    opened_ = true;
    runSuccess(*l, p_.success, dynamic_cast<engine::Clip*>(host_));
    return true;
}

Keypad::Keypad(KeypadParams p) : pad_(this, std::move(p)) {
    onFrame(1, [this] { pad_.enter(); });
}

}  // namespace puzzles

#pragma once
// The keypad: ten digit buttons type into a display, a clear button empties it, and the typed
// text is compared with the code after every digit tap (there is no enter key). The right code
// while the gate flags hold runs the success step at once.
//
// The pad's logic is `KeypadPad`, bound to the clip whose drawing holds the buttons. Two uses:
//
// 1. A pad drawn on a level frame (level 8, frame "s25"): the level owns a KeypadPad and
//    calls enter() from that scene's script. The fields (cnlt, sty, sty1) live on the level.
//
//   class level8 : public framework::Level {
//       puzzles::KeypadPad pad_{this, {.digitPrefix = "g", .clear = "clr", .display = "swp_txt2",
//                                      .maxDigits = 7, .code = "55611", .gates = {"use9"},
//                                      .counting = puzzles::KeypadCount::Accepted,
//                                      .compare = puzzles::KeypadCompare::Kept,
//                                      .replaceAtFirst = true,
//                                      .countField = "cnlt", .keptField = "sty1", .lastField = "sty",
//                                      .success = {.delayMs = 0, .openFlag = "ph12", .scene = "s23",
//                                                  .interAd = puzzles::Ad::None}}};
//   public:
//       level8() : Level(...) {
//           scene({.label = "s25", .parent = "s23"}, [this] { pad_.enter(); });
//       }
//   };
//
// 2. A pad in a prop clip (level 10's box `bro`, class rerrcopy8_3062): a Keypad, made by a
//    row of the level's class table. Frame 1 wires the pad (count 0, display left as drawn);
//    the success moves the box itself to frame 2 (selfFrame), whose pick-up the row adds.
//
//   {"rerrcopy8_3062", [] {
//        auto box = std::make_shared<puzzles::Keypad>(puzzles::KeypadParams{
//            .digitPrefix = "n", .clear = "clr", .display = "letter_txt", .maxDigits = 10,
//            .code = "882", .gates = {"use8"}, .counting = puzzles::KeypadCount::EveryTap,
//            .compare = puzzles::KeypadCompare::Display, .replaceAtFirst = false,
//            .countField = "ccnt",
//            .success = {.delayMs = 0, .openFlag = "sb", .selfFrame = 2, .interAd = puzzles::Ad::None}});
//        box->pickup(2, "object13");
//        return box;
//    }},
//
// Drawing: the digit buttons <digitPrefix>0..9 (the digit is the name after its first
// character), the clear button <clear>, the text field <display>, all direct children of the
// host clip (or dotted paths below it). All eleven buttons get the hand cursor and act on
// pointer down. Designated initialisers must follow the field order below.
#include <string>
#include <vector>

#include "engine/display/Event.h"
#include "puzzles/common/Puzzle.h"

namespace engine {
class Container;
class Text;
}  // namespace engine

namespace puzzles {

enum class KeypadCount {
    Accepted,  // the count rises only with a digit that was taken (level 8's cnlt)
    EveryTap,  // the count rises on every digit tap, taken or not (level 10's ccnt)
};

enum class KeypadCompare {
    Kept,     // the display's text kept after the last taken digit (level 8's sty1)
    Display,  // the display's text itself (level 10)
};

struct KeypadParams {
    std::string digitPrefix = "g";
    std::string clear = "clr";
    std::string display = "swp_txt2";
    int maxDigits = 7;               // digits past this are ignored until a clear
    std::string code{};
    std::vector<std::string> gates{};  // read at every check
    KeypadCount counting = KeypadCount::Accepted;
    KeypadCompare compare = KeypadCompare::Kept;
    bool replaceAtFirst = true;      // the first digit after entry or a clear empties the display
    std::string countField{};        // names the count is exposed under on the host ("" : none)
    std::string keptField{};         // the kept text (sty1)
    std::string lastField{};         // the last digit taken (sty)
    Success success{};               // delayMs is ignored: the step runs at the matching tap
};

class KeypadPad {
public:
    // `host` holds the buttons and display (the level, or the prop clip); it owns the pad.
    KeypadPad(engine::Container* host, KeypadParams p);
    KeypadPad(const KeypadPad&) = delete;
    KeypadPad& operator=(const KeypadPad&) = delete;

    const KeypadParams& padParams() const { return p_; }
    // The frame script: count 0, buttons wired (hand cursor, pointer down). The display is
    // left as drawn.
    void enter();
    void digitTap(engine::Event& e);
    void clearTap(engine::Event& e);
    void digit(int d);                // one digit tap with digit d (0..9)
    void clear();
    bool check();                     // the comparison; true when it ran the success step

    int count() const { return count_; }
    const std::string& kept() const { return kept_; }
    const std::string& last() const { return last_; }
    std::string displayText() const;  // "" when there is no display
    bool opened() const { return opened_; }

private:
    engine::Text* displayField() const;
    framework::Level* level() const;

    engine::Container* host_;
    KeypadParams p_;
    int count_ = 0;
    std::string kept_{};
    std::string last_{};
    bool opened_ = false;
};

// A keypad that is a prop clip of its own: frame 1 enters the pad.
class Keypad : public Puzzle {
public:
    explicit Keypad(KeypadParams p);
    KeypadPad& pad() { return pad_; }
    const KeypadPad& pad() const { return pad_; }

private:
    KeypadPad pad_;
};

}  // namespace puzzles

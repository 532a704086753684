/*
 * Turns tables of frame rules into factories that build ready-wired Prop clips. Each function in
 * rules returns a FrameRule, a stored call that does nothing until applied to a Prop; applying it
 * queues work through Prop::onFrame, so the work itself waits until the frame is entered.
 * registerProps adds a factory per row under the drawing's class name, and registerClasses does
 * the same with factories supplied by the caller. The order of a row's rules matters, because
 * rules for the same frame run in that order.
 */
#include "framework/PropTable.h"

namespace framework {

namespace rules {

FrameRule step(int frame, double ms, int to) {
    return [=](Prop& p) { p.step(frame, ms, to); };
}
FrameRule steps(int from, int to, double ms) {
    return [=](Prop& p) {
        // steps(2, 4, 300) covers frames 2, 3 and 4 and so comes to rest on 5, unless that frame
        // has a rule of its own.
        for (int f = from; f <= to; ++f) p.step(f, ms);
    };
}
FrameRule restore(int frame, Flags r) {
    return [=](Prop& p) { p.restore(frame, r); };
}
FrameRule restoreChild(int frame, std::string child, Flags r) {
    return {[=](Prop& p) { p.restoreChild(frame, child, r); }, frame, {child}};
}
FrameRule pickup(int frame, std::string child) {
    return {[=](Prop& p) { p.pickup(frame, child); }, frame, {child}};
}
FrameRule hideIf(int frame, std::string child, std::string flag) {
    return {[=](Prop& p) { p.hideIf(frame, child, flag); }, frame, {child}};
}
FrameRule link(int frame, std::string child, std::string label) {
    return {[=](Prop& p) { p.link(frame, child, label); }, frame, {child}};
}
FrameRule use(int frame, std::string child, UsePair pair) {
    return {[=](Prop& p) { p.use(frame, child, pair); }, frame, {child}};
}
FrameRule hotspot(int frame, std::string child) {
    return {[=](Prop& p) { p.hotspot(frame, child); }, frame, {child}};
}
FrameRule counterPiece(int frame, std::string child) {
    return {[=](Prop& p) { p.counterPiece(frame, child); }, frame, {child}};
}
FrameRule clueTap(int frame, std::string child, std::string flag, int to) {
    return {[=](Prop& p) { p.clueTap(frame, child, flag, to); }, frame, {child}};
}
FrameRule endFrame(int frame) {
    return [=](Prop& p) { p.endFrame(frame); };
}
FrameRule stopShown(int frame, bool shown) {
    return onFrame(frame, [shown](Prop& p) {
        if (Level* l = p.level()) l->showStop(shown);
    });
}
FrameRule backShown(int frame, bool shown) {
    return onFrame(frame, [shown](Prop& p) {
        if (Level* l = p.level()) l->setBackVisible(shown);
    });
}
FrameRule sceneAfter(int frame, double ms, std::string scene, bool stillOnFrame) {
    return onFrame(frame, [=](Prop& p) {
        Prop* self = &p;
        auto go = [self, scene] {
            if (Level* l = self->level()) l->goScene(scene);
        };
        // With no delay the scene change happens inside the frame script, where the frame is
        // current anyway, so stillOnFrame plays no part.
        if (ms <= 0) return go();
        p.after(ms, [self, frame, stillOnFrame, go] {
            if (!stillOnFrame || self->currentFrame() == frame) go();
        });
    });
}
FrameRule opens(Opens o) {
    std::vector<std::string> named = {o.part};
    if (!o.moved.empty()) named.push_back(o.moved);
    FrameRule rule = onFrame(o.frame, [o](Prop& p) {
        engine::DisplayObject* part = p.find(o.part);
        if (!part) return;
        part->buttonMode = true;
        Prop* self = &p;
        engine::DisplayObject* tapped = part;
        part->on(o.event, "opens:" + o.part, [self, tapped, o](engine::Event&) {
            if (Level* l = self->level()) l->setFlag(o.flag);
            if (o.hidePart) tapped->setVisible(false);
            // The clip to move is looked up at the tap, not on entry. If it isn't found, the flag
            // and the hiding still stand and then still runs.
            auto* m = o.moved.empty() ? self : dynamic_cast<engine::Clip*>(self->find(o.moved));
            if (m) m->gotoAndStop(o.to);
            if (o.then) o.then(*self);
        });
    });
    // onFrame returns a rule with no frame or children recorded, so they are filled in here.
    rule.frame = o.frame;
    rule.children = std::move(named);
    return rule;
}
FrameRule onFrame(int frame, std::function<void(Prop&)> fn) {
    return [=](Prop& p) {
        Prop* self = &p;
        p.onFrame(frame, [self, fn] { fn(*self); });
    };
}

}  // namespace rules

void registerProps(const PropTable& table) {
    // The lambda keeps its own copy of the rules, so the factory doesn't depend on the table
    // staying alive.
    for (const PropRow& row : table)
        engine::ClassRegistry::add(row.drawing, [rules = row.rules] {
            auto prop = std::make_shared<Prop>();
            // The rules are applied before the prop has a parent, which is why they look up the
            // level only when their frame runs.
            for (const FrameRule& r : rules) r(*prop);
            return prop;
        });
}

void registerClasses(const ClassTable& table) {
    for (const ClassRow& row : table) engine::ClassRegistry::add(row.drawing, row.make);
}

}  // namespace framework

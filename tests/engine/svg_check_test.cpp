/*
 * Builds small SVG documents as strings, hands them to checkBoundedSvg and tests the text it
 * returns. One test covers art that must be accepted, the other a table of documents that must be
 * refused, each for a stated reason. The helpers generate documents whose size, depth or reuse
 * would be tedious to write out by hand. No state is shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/library/SvgCheck.h"

using engine::checkBoundedSvg;

namespace {

// The body is pasted in unescaped, so a caller can pass markup, stray text or another whole
// document.
std::string svg(const std::string& body) {
    // The xlink prefix has to be bound here because the accepted art uses xlink:href; an unbound
    // prefix would break XML namespace rules.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "version=\"1.1\" viewBox=\"0 0 100 100\">" + body + "</svg>";
}

// A <use> chain `wide` uses of the level below on each of `deep` levels.
std::string useChain(int wide, int deep) {
    // Level 0 is the one real shape; each level above only refers to the level below.
    std::string defs = "<rect id=\"l0\" width=\"1\" height=\"1\"/>";
    for (int d = 1; d <= deep; ++d) {
        defs += "<g id=\"l" + std::to_string(d) + "\">";
        for (int i = 0; i < wide; ++i) defs += "<use href=\"#l" + std::to_string(d - 1) + "\"/>";
        defs += "</g>";
    }
    // The document grows by wide times deep, but the shapes drawn grow as wide to the power deep.
    // With 10 and 4, 41 use elements draw 10,000 rectangles. The outer use adds one more step to
    // the chain.
    return svg("<defs>" + defs + "</defs><use href=\"#l" + std::to_string(deep) + "\"/>");
}

std::string repeated(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Opens every group before closing any, so depth 2 gives two groups, one inside the other.
std::string nested(int depth) { return repeated("<g>", depth) + repeated("</g>", depth); }

}  // namespace

TEST(BoundedSvg, TheKitsVocabularyPasses) {
    // Every reference here points to an id in the same document, and the pattern tile is 8 x 8 in
    // user space, above the 2 x 2 minimum that a refusal below names.
    const std::string art = svg(
        "<defs><linearGradient id=\"paint0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
        "<stop offset=\"0\" stop-color=\"#a0b0c0\"/><stop offset=\"100%\" stop-color=\"#102030\" stop-opacity=\"0.5\"/>"
        "</linearGradient><radialGradient id=\"glow\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" stop-color=\"white\"/></radialGradient>"
        "<pattern id=\"tiles\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\"><rect width=\"4\" height=\"4\" fill=\"#fff\"/></pattern>"
        "<clipPath id=\"c\"><rect width=\"50\" height=\"50\"/></clipPath></defs>"
        "<!-- a box -->\n<g id=\"box-1\" transform=\"translate(10 20) rotate(-5) scale(1.5)\" clip-path=\"url(#c)\">"
        "<rect x=\"0\" y=\"0\" width=\"40\" height=\"30\" rx=\"4\" fill=\"url(#paint0)\" fill-opacity=\"0.9\" "
        "stroke=\"#334455\" stroke-width=\"1.5\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>"
        "<path d=\"M0 0 L10 10 C 20 20 30 -5 40 0 Z\" fill=\"none\" stroke=\"url(#glow)\" fill-rule=\"evenodd\"/>"
        "<polygon points=\"0,0 10,0 5,8\" fill=\"url(#tiles)\"/><ellipse cx=\"5\" cy=\"5\" rx=\"2\" ry=\"1\" opacity=\"0.3\"/>"
        "<circle cx=\"1\" cy=\"1\" r=\"1\"/><line x1=\"0\" y1=\"0\" x2=\"3\" y2=\"3\" stroke=\"black\"/>"
        "<polyline points=\"0 0 1 1 2 0\" fill=\"none\" stroke=\"#000\"/></g><use xlink:href=\"#box-1\" x=\"50\"/>");
    EXPECT_EQ(checkBoundedSvg(art), "");
    // Four uses on each of three levels draw 4 x 4 x 4 = 64 rectangles, so moderate reuse has to
    // stay allowed.
    EXPECT_EQ(checkBoundedSvg(useChain(4, 3)), "");
}

TEST(BoundedSvg, RefusesWhatCostsOrReachesOutside) {
    struct Case {
        const char* what;
        std::string text;
        // Only a fragment of the reason: the wording around it can change freely, but rewording
        // the fragment itself fails the row.
        const char* why;
    };
    // Generated rows aim at one limit each. The 4100 groups are siblings, so they pass the element
    // limit without nesting, while 40 nested groups pass the depth limit with few elements. The
    // chain of width 1 tests depth without fan-out.
    const Case cases[] = {
        {"text", svg("<text x=\"1\" y=\"1\">hi</text>"), "<text> is not allowed"},
        {"a filter element", svg("<defs><filter id=\"f\"><feGaussianBlur stdDeviation=\"9\"/></filter></defs>"), "<filter> is not allowed"},
        {"a filter attribute", svg("<rect width=\"1\" height=\"1\" filter=\"url(#f)\"/>"), "attribute filter"},
        {"an image", svg("<image href=\"http://127.0.0.1/x.png\" width=\"1\" height=\"1\"/>"), "<image> is not allowed"},
        {"a script", svg("<script>alert(1)</script>"), "<script> is not allowed"},
        {"a style sheet", svg("<style>rect{fill:red}</style>"), "<style> is not allowed"},
        {"a style attribute", svg("<rect width=\"1\" height=\"1\" style=\"fill:red\"/>"), "attribute style"},
        {"an escape in a value", svg("<rect width=\"1\" height=\"1\" fill=\"u\\72l(#a)\"/>"), "backslash"},
        {"a far url", svg("<rect width=\"1\" height=\"1\" fill=\"url(http://127.0.0.1/x.svg#g)\"/>"), "external reference"},
        {"a far use", svg("<use href=\"other.svg#g\"/>"), "external reference"},
        {"a use of itself", svg("<g id=\"a\"><use href=\"#a\"/></g>"), "draws itself"},
        {"a use chain too deep", useChain(1, 6), "nested deeper"},
        {"a use fan-out too wide", useChain(10, 4), "drawn once <use> is expanded"},
        {"an entity", "<!DOCTYPE svg [<!ENTITY a \"b\">]>" + svg("<g>&a;</g>"), "DOCTYPE"},
        {"a huge number", svg("<rect width=\"1e9\" height=\"1\"/>"), "number beyond"},
        {"long path data", svg("<path d=\"M0 0" + std::string(70000, ' ') + "Z\"/>"), "longer than"},
        {"a pattern of tiny tiles", svg("<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"0.01\" height=\"0.01\"/>"), "at least 2 x 2"},
        {"a pattern on bounding boxes", svg("<pattern id=\"p\" width=\"0.5\" height=\"0.5\"/>"), "user space"},
        {"a foreign element", "<svg xmlns=\"http://www.w3.org/2000/svg\"><x:a xmlns:x=\"urn:x\"/></svg>", "not an SVG element"},
        {"no svg namespace", "<svg><rect/></svg>", "not an SVG element"},
        {"a nested svg", svg(svg("")), "must be the root"},
        {"stray text", svg("hello"), "holds text"},
        {"not XML", "<svg", "not a valid SVG"},
        {"too many elements", svg(repeated("<g/>", 4100)), "more than 4000 elements"},
        {"too deep", svg(nested(40)), "nested deeper than 32"},
    };
    for (const auto& c : cases) {
        const std::string why = checkBoundedSvg(c.text);
        // EXPECT_NE lets the loop go on after a failure, so one run reports every failing row with
        // its label and the reason received.
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": got '" << why << "'";
    }
}

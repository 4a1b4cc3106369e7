#pragma once

class QTextDocument;

namespace report {

// Positions closer than this (layout units, 1/96 inch) count as one: the layout keeps its
// positions to 1/64 of a unit, so a line that starts at a page's top may lie a hair above it.
// Such a line lies on that page alone, and the page before it does not draw it.
constexpr double kPageEdge = 0.1;

// The page rules every report follows, on top of the page breaks the text layout makes:
// - no line of text is cut by a page break: a line that would cross one starts the next
//   page instead;
// - a heading is never the last thing on its page: it goes on to the next page with what
//   follows it. A heading is a line of bold text standing alone (a paragraph, or a line of one
//   between line breaks, or <h1>..<h6>), or the only text of a table row (a group's heading).
// `doc` must be laid out with its page size set. Content moves by a page break before its
// paragraph (a line within a paragraph first becomes a paragraph of its own) or before its
// table row. Nothing that already starts its page is moved, so no page is left empty.
void applyPageRules(QTextDocument& doc);

}  // namespace report

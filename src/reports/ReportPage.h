#pragma once

class QPagedPaintDevice;
class QTextDocument;

namespace pu::reports {

// The page every report is printed on: A4 portrait inside 2 mm of paper margin, the report
// set 2 cm inside it, its number at the bottom right. A report is laid out once for the page,
// at print resolution, and every preview, print and PDF draws that one layout.
class ReportPage
{
public:
    // A4 portrait with the paper margins.
    static void apply(QPagedPaintDevice& device);
    // Lays the document out on the report page: its page size, its 2 cm margin and a layout
    // device of print resolution, which the document owns. All three stay when the content is
    // set, so a document given them while empty is laid out once, when its content comes.
    static void layOut(QTextDocument& document);
    // Draws the document's pages on the device (those of its page ranges, when it has any),
    // each with its number. A device whose printable area is not the page the document was
    // laid out for (another paper chosen in a preview) gets the document laid out again for it.
    static void print(QTextDocument& document, QPagedPaintDevice& device);
};

} // namespace pu::reports

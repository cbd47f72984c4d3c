/*
 * Turns the rows and settings of a report into printed pages. Preview and print both set up a
 * fresh high-resolution printer with configurePrinter, then hand it to renderReport, so the screen
 * and the paper share one drawing path. renderReport walks the rows from top to bottom, starts a
 * new page when a row no longer fits, and measures in device units taken from the printer's
 * resolution. The printer must therefore be configured before drawing starts.
 */
#include "report_printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "ui_support.h"

namespace tw::ui {

namespace {

constexpr double kRowUnitMm = 0.7;   // row setting unit
constexpr int kFontUnitPt = 2;       // second cell setting unit

// Resolution is in dots per inch, so 25.4 mm at 600 dpi gives 600 units.
double mmToDevice(const QPrinter& printer, double mm) { return mm / 25.4 * printer.resolution(); }

Qt::Alignment alignmentOf(int setting)
{
    switch (setting) {
    case 5: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 6: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QFont fontOf(const ReportRow& row)
{
    QFont f(row.fontName.empty() ? QStringLiteral("宋体") : qs(row.fontName));
    // A setting of 5 gives 10 points; zero or less falls back to 12.
    f.setPointSize(row.cellSetting2 > 0 ? row.cellSetting2 * kFontUnitPt : 12);
    f.setBold(row.cellFlag == 1);
    return f;
}

}  // namespace

void configurePrinter(QPrinter& printer, const PrintSettings& s)
{
    printer.setDocName(QStringLiteral("打印报表"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(s.setting1 == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The four settings are left, top, right and bottom in tenths of a millimetre: 200 means 20
    // mm.
    printer.setPageMargins(QMarginsF(s.setting3 / 10.0, s.setting4 / 10.0, s.setting5 / 10.0, s.setting6 / 10.0),
                           QPageLayout::Millimeter);
    printer.setCopyCount(s.setting2 > 0 ? s.setting2 : 1);
    if (s.setting19 > 0)
        printer.setFromTo(1, s.setting19);
}

// Returns 0 when the printer cannot be opened for painting; a report without rows still counts as
// one page.
int renderReport(QPrinter& printer, const ReportDataSource& source)
{
    const PrintSettings& s = source.settings();
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The painter's origin is the top left of the paint rectangle.
    const double width = page.width();
    const double bottom = page.height();
    int pageNumber = 1;
    double y = 0;

    // Captures pageNumber by reference, so it must run before the number is raised for the next
    // page. The text lies below the paint rectangle, and the bottom margin needs room for setting7
    // millimetres plus the text height.
    auto footer = [&] {
        if (s.setting12 != 1)
            return;
        QFont f(QStringLiteral("宋体"));
        f.setPointSize(10);
        painter.setFont(f);
        const double gap = mmToDevice(printer, s.setting7);
        const double h = QFontMetricsF(f, &printer).height();
        painter.drawText(QRectF(0, bottom + gap, width, h), Qt::AlignHCenter | Qt::AlignTop,
                         QStringLiteral("第 %1 页").arg(pageNumber));
    };

    for (const ReportRow& row : source.rows()) {
        // An unset row height counts as 10 units, which is 7 mm.
        const double h = mmToDevice(printer, (row.rowSetting > 0 ? row.rowSetting : 10) * kRowUnitMm);
        // With 250 mm of height and 7 mm rows, 35 rows fill 245 mm and the 36th starts a new page.
        // The test y > 0 lets a row taller than the page be drawn at its top instead of leaving an
        // empty page before it.
        if (y + h > bottom && y > 0) {
            footer();
            printer.newPage();
            ++pageNumber;
            y = 0;
        }
        if (!row.text.empty()) {
            painter.setFont(fontOf(row));
            painter.drawText(QRectF(0, y, width, h), alignmentOf(row.cellSetting1) | Qt::TextSingleLine,
                             qs(row.text));
        }
        if (s.setting18 == 1)
            painter.drawLine(QPointF(0, y + h), QPointF(width, y + h));
        // Rows without text advance too, so they serve as vertical spacing.
        y += h;
    }
    footer();
    painter.end();
    return pageNumber;
}

ReportPrinter::ReportPrinter(int gridNumber, QObject* parent) : QObject(parent), number_(gridNumber)
{
    setObjectName(gridName());
}

QString ReportPrinter::gridName() const { return QStringLiteral("打印表格%1").arg(number_); }
QString ReportPrinter::dataSourceName() const { return QStringLiteral("打印数据源%1").arg(number_); }
QString ReportPrinter::providerName() const { return QStringLiteral("打印提供者%1").arg(number_); }

void ReportPrinter::preview(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    configurePrinter(printer, source_.settings());
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印预览"));
    // The dialog may ask for the pages again, for example after a change of paper, so each request
    // draws the whole report on the printer it passes.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { renderReport(*p, source_); });
    dialog.exec();
}

void ReportPrinter::print(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    configurePrinter(printer, source_.settings());
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("打印"));
    // The dialog writes the user's choices into the same printer object, and cancelling draws
    // nothing.
    if (dialog.exec() == QDialog::Accepted)
        renderReport(printer, source_);
}

}  // namespace tw::ui

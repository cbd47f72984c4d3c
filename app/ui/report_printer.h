// Prints or previews a report built in a window's data source, through the
// window's own print grid and provider.
#pragma once

#include <QObject>
#include <QString>

#include "report.h"

class QPrinter;
class QWidget;

namespace tw::ui {

// Sets paper, orientation, margins, copies and document name from the record.
void configurePrinter(QPrinter& printer, const PrintSettings& settings);
// Draws the report's rows on the printer, page after page; returns the page count.
int renderReport(QPrinter& printer, const ReportDataSource& source);

// A window's print grid (bound to its data source) and print provider,
// named with the window's number N.
class ReportPrinter : public QObject {
    Q_OBJECT
public:
    ReportPrinter(int gridNumber, QObject* parent = nullptr);

    ReportDataSource& dataSource() { return source_; }
    const ReportDataSource& dataSource() const { return source_; }
    QString gridName() const;
    QString dataSourceName() const;
    QString providerName() const;

    // Shows a print preview of the grid, or prints it after the print dialog.
    void preview(QWidget* parent);
    void print(QWidget* parent);

private:
    int number_;
    ReportDataSource source_;
};

}  // namespace tw::ui

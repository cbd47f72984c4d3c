// The calculation window every shape group uses: a tab control with one page
// per shape, built from the page registry, and one print button.
#pragma once

#include <QDialog>
#include <QListView>
#include <QWidget>
#include <vector>

#include "catalogue.h"
#include "registry.h"
#include "report.h"

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QAbstractButton;

namespace tw::ui {

class ResultLinesModel;

// A page's result list: the lines of its last calculation, one row each,
// every row the same height. The lines are kept as the calculation gave them
// and turned into display text only for the rows in view.
class ResultList : public QListView {
    Q_OBJECT
public:
    explicit ResultList(QWidget* parent = nullptr);

    void clear();
    void setLines(std::vector<std::string> lines);
    int count() const;
    // Line i, counted from 0.
    QString line(int i) const;
    const std::vector<std::string>& lines() const;

private:
    ResultLinesModel* model_;
};

// One tab page: figure, labelled inputs, calculate button(s), result list.
// The page is built (its controls made) the first time it is shown or asked
// for; until then it is an empty page.
class ShapePageWidget : public QWidget {
    Q_OBJECT
public:
    ShapePageWidget(const PageDescriptor& descriptor, QWidget* parent = nullptr);

    // Makes the page's controls, once.
    void build();
    bool isBuilt() const { return built_; }

    const PageDescriptor& descriptor() const { return descriptor_; }
    const std::vector<QLineEdit*>& inputBoxes() const { return boxes_; }
    const std::vector<QAbstractButton*>& calculateButtons() const { return buttons_; }
    ResultList* resultList() const { return list_; }

    // The input texts in screen order.
    std::vector<std::string> inputTexts() const;
    // The lines of the result list.
    std::vector<std::string> resultLines() const;

    // The click handler of calculate button `index`: clear the list, read the
    // boxes, compute, append the lines.
    void calculate(std::size_t index);

signals:
    void built();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const PageDescriptor& descriptor_;
    bool built_ = false;
    std::vector<QLineEdit*> boxes_;
    std::vector<QAbstractButton*> buttons_;
    ResultList* list_ = nullptr;
};

// Tab control whose pages share the control's coordinates: the tab bar lies
// over the top edge of the pages, so a window-level control shows at the same
// place over every page.
class PageTabs : public QWidget {
    Q_OBJECT
public:
    explicit PageTabs(QWidget* parent = nullptr);
    void addPage(QWidget* page, const QString& caption);
    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QTabBar* tabBar() const { return bar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* bar_;
    QStackedWidget* stack_;
};

class CalculationWindow : public QDialog {
    Q_OBJECT
public:
    CalculationWindow(ShapeGroup group, const NavigationState& navigation, QWidget* parent = nullptr);

    ShapeGroup group() const { return group_; }
    const WindowLayout& windowLayout() const;
    PageTabs* tabs() const { return tabs_; }
    // Page `index`, built if it was not yet.
    ShapePageWidget* page(int index) const;
    QPushButton* printButton() const { return print_; }
    QPushButton* extraButton(const QString& caption) const;
    class ReportPrinter* reportPrinter() const { return printer_; }

    // Builds the current page's report into the window's data source and
    // says whether it is to be printed or previewed; -1 page: none.
    int buildCurrentReport(ReportAction& action);

    // Created handler: shows the page of the current item when the current
    // group is this window's own.
    void showCurrentShapePage(const NavigationState& navigation);
    // Click handler of the print button.
    void printCurrentPage();
    // Click handler of "返回主界面" / "返 回".
    void closeCalculationWindow();

private:
    // Keeps the window-level buttons after a page's controls in the focus
    // chain, where they stand when every page is made before them.
    void keepWindowButtonsLast(ShapePageWidget* page);

    ShapeGroup group_;
    PageTabs* tabs_ = nullptr;
    QPushButton* print_ = nullptr;
    std::vector<QPushButton*> extras_;
    std::vector<ShapePageWidget*> pages_;
    class ReportPrinter* printer_ = nullptr;
};

}  // namespace tw::ui

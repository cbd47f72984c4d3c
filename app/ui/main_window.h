// The main window: toolbar, shape catalogue at the left, the quick-select
// button, the welcome picture with its three labels and the welcome label.
#pragma once

#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;
class QToolBar;

namespace tw::ui {

class ShapeCatalogueMenu;
class WelcomePicture;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Created handler: fits the window and its controls to the screen.
    void layoutMainWindow();
    // Click handler of "图形快选" (and the toolbar's first entry).
    void openQuickSelect();
    // Item event of the catalogue menu.
    void onShapeMenuChosen();

    ShapeCatalogueMenu* catalogue() const { return menu_; }
    QToolBar* toolbar() const { return toolbar_; }
    QMenu* toolsMenu() const { return tools_; }
    QPushButton* quickSelectButton() const { return quickButton_; }
    QWidget* picture() const;
    QLabel* welcomeLabel() const { return welcome_; }
    QLabel* titleLabel() const { return label1_; }
    QLabel* noteLabel() const { return label2_; }
    QLabel* noticeLabel() const { return label3_; }

private:
    QToolBar* toolbar_ = nullptr;
    QMenu* tools_ = nullptr;
    QPushButton* quickButton_ = nullptr;
    WelcomePicture* picture_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* welcome_ = nullptr;
    ShapeCatalogueMenu* menu_ = nullptr;
};

}  // namespace tw::ui

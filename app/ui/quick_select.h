// The graphic quick-select window: the 127 shapes as thumbnails on a canvas
// moved by a vertical scroll bar; a double-click opens the shape's page.
#pragma once

#include <QDialog>
#include <QScrollBar>
#include <vector>

class QLabel;

namespace tw::ui {

class MainWindow;
class ThumbnailPicture;

class ThumbnailScrollBar : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;
signals:
    void wheelTurned(int distance);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

class QuickSelectWindow : public QDialog {
    Q_OBJECT
public:
    explicit QuickSelectWindow(MainWindow* main);

    void layoutQuickSelectWindow();
    void arrangeThumbnails();
    void onThumbnailWheel(int d);
    void onThumbnailScroll();
    // Tile n = 1..127.
    void openShapeFromThumbnail(int n);

    QWidget* canvas() const { return canvas_; }
    QScrollBar* scrollBar() const { return scroll_; }
    QWidget* tilePicture(int n) const;
    QLabel* tileLabel(int n) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    MainWindow* main_;
    QWidget* canvas_ = nullptr;
    ThumbnailScrollBar* scroll_ = nullptr;
    std::vector<ThumbnailPicture*> pictures_;
    std::vector<QLabel*> labels_;
};

}  // namespace tw::ui

// ManualWindow: the heading, the tree of topics at the left and, at the
// right, a tab control with one page of text per topic.
#pragma once

#include <QWidget>

class QLabel;
class QTextEdit;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace manual {

class ManualWindow : public QWidget {
    Q_OBJECT
public:
    explicit ManualWindow(QWidget* parent = nullptr);

    QLabel* heading() const { return heading_; }
    QTreeWidget* tree() const { return tree_; }
    QTabWidget* pages() const { return pages_; }
    QTextEdit* titleBox(int page) const;
    QTextEdit* textBox(int page) const;
    // Node `index` counted from 0 in tree order, children included.
    QTreeWidgetItem* node(int index) const;

    // The tree's node event: shows the page of the current node.
    void onNodePicked();
    // Shows page c when c names one of the topics; any other index changes
    // nothing.
    void showPageForNode(int c);

private:
    // Created event: 24 lower than the design height, left and top kept.
    void onCreated();
    int currentNodeIndex() const;

    QLabel* heading_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QTabWidget* pages_ = nullptr;
};

}  // namespace manual

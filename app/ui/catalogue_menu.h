// The roll-up catalogue menu: one section per shape group (caption and
// description), one entry per shape (caption and hint). It holds the
// navigation state: the current group and item.
#pragma once

#include <QToolBox>
#include <functional>

#include "catalogue.h"

class QListWidget;

namespace tw::ui {

class CatalogueSection;

class ShapeCatalogueMenu : public QToolBox {
    Q_OBJECT
public:
    explicit ShapeCatalogueMenu(QWidget* parent = nullptr);

    int currentGroup() const { return state_.currentGroup; }
    int currentItem() const { return state_.currentItem; }
    void setCurrentGroup(int g) { state_.currentGroup = g; }
    void setCurrentItem(int i) { state_.currentItem = i; }
    const NavigationState& navigation() const { return state_; }
    NavigationState& navigation() { return state_; }

    // The list of one group's entries (for tests and keyboard use); a
    // section is filled the first time it is shown or asked for.
    QListWidget* groupList(int group) const;

    // Chooses an entry as the user does: sets group and item, then raises
    // itemChosen (whose handler is the main window's onShapeMenuChosen).
    void choose(int group, int item);

signals:
    void itemChosen();

private:
    NavigationState state_;
    std::vector<CatalogueSection*> sections_;
};

}  // namespace tw::ui

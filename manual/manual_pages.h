// The six topics of the user manual: the tree node that names each one and
// the page of text it shows. The texts are shown as they stand.
#pragma once

#include <array>

namespace manual {

struct ManualTopic {
    const char* node;   // caption of the tree node
    int level;          // 1 at the top of the tree, 2 one level below
    const char* title;  // the page's title box ("\n" breaks a line)
    const char* text;   // the page's text box
};

inline constexpr int TOPIC_COUNT = 6;

// In tree order; topic k is node k of the tree and page k of the tab control.
const std::array<ManualTopic, TOPIC_COUNT>& manualTopics();

}  // namespace manual

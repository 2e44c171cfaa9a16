#pragma once
// The hourglass pointer for the length of a scope, restored on every way out (exceptions too).

namespace ui {

class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;

private:
    bool m_set = false;
};

} // namespace ui

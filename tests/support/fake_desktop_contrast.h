// A desktop whose contrast wish the test sets.
#pragma once

#include "widgets/desktop_contrast.h"

namespace quindo::test {

class FakeDesktopContrast final : public DesktopContrast {
public:
    explicit FakeDesktopContrast(ContrastWish wish = {}) : wish_(wish) {}

    ContrastWish wish() const override { return wish_; }

    // The desktop's setting changes.
    void set(ContrastWish wish)
    {
        wish_ = wish;
        emit changed();
    }

private:
    ContrastWish wish_;
};

}  // namespace quindo::test

// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/announcements.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <utility>

namespace test_support {

namespace {

// Qt's update handler is a plain function: it reaches the listener alive through this.
Announcements::Heard* listener = nullptr;

void handle([[maybe_unused]] QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (listener && event->type() == QAccessible::Announcement)
        (*listener)(event->object(), static_cast<QAccessibleAnnouncementEvent*>(event)->message());
#endif
}

}  // namespace

Announcements::Announcements(Heard heard) : heard_(std::move(heard)) {
    EXPECT_EQ(listener, nullptr) << "two listeners to the announcements at once";
    listener = &heard_;
    QAccessible::installUpdateHandler(handle);
    QAccessible::setActive(true);
}

Announcements::~Announcements() {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);
    listener = nullptr;
}

}  // namespace test_support

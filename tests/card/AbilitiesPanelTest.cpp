#include "card/AbilitiesPanel.h"

#include "tests/platform/QtPrinters.h"

#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

QWidget& Named(const QWidget& Parent, const char* Name) {
    if (auto* Control = Parent.findChild<QWidget*>(Name))
        return *Control;
    throw std::runtime_error(std::string("no control ") + Name);
}

// The list on a strip at the top, the rulebook buttons sharing the width below it, the rules
// filling the rest; a panel narrower than its margins keeps every control at no size.
TEST(AbilitiesPanel, IsSharedOutAmongItsControls) {
    const struct {
        QRect Bounds;
        QRect Strip, List, Rebels, Dungeons, Rules;
    } Cases[] = {
        {{0, 256, 133, 400},
         {0, 0, 133, 34},
         {36, 6, 93, 22},
         {4, 38, 62, 22},
         {67, 38, 63, 22},
         {0, 64, 133, 336}},
        {{0, 256, 0, 40},
         {0, 0, 0, 34},
         {36, 6, 0, 22},
         {4, 38, 0, 22},
         {5, 38, 0, 22},
         {0, 64, 0, 0}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Bounds.width());
        QWidget Parent;
        TAbilitiesPanel Abilities(Parent);
        Abilities.Place(Case.Bounds);
        EXPECT_EQ(Named(Parent, "panelSATutor").geometry(), Case.Bounds);
        EXPECT_EQ(Named(Parent, "Panel4").geometry(), Case.Strip);
        EXPECT_EQ(Named(Parent, "AbilityCombo").geometry(), Case.List);
        EXPECT_EQ(Named(Parent, "SBRebels").geometry(), Case.Rebels);
        EXPECT_EQ(Named(Parent, "SBDungeons").geometry(), Case.Dungeons);
        EXPECT_EQ(Named(Parent, "RulesMemo").geometry(), Case.Rules);
    }
}

} // namespace

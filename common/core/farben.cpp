/*
 * Builds the one palette both programs set. It fills every colour role for the active, inactive
 * and disabled groups alike, so no desktop theme supplies any of them. Only the text, base and
 * highlight colours differ between groups.
 */
#include "farben.h"

QPalette programmPalette()
{
    QPalette p;
    const QColor weiss(255, 255, 255);
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Disabled widgets get grey text. Their text boxes take the window colour instead of the
        // text background, so they blend into the window.
        const bool gesperrt = gruppe == QPalette::Disabled;
        const QColor &text = gesperrt ? kGesperrtText : kSchwarz;
        p.setColor(gruppe, QPalette::Window, kFensterFarbe);
        p.setColor(gruppe, QPalette::WindowText, text);
        p.setColor(gruppe, QPalette::Base, gesperrt ? kFensterFarbe : kTextGrund);
        p.setColor(gruppe, QPalette::AlternateBase, QColor(245, 245, 245));
        p.setColor(gruppe, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(gruppe, QPalette::ToolTipText, kSchwarz);
        p.setColor(gruppe, QPalette::PlaceholderText, kGesperrtText);
        p.setColor(gruppe, QPalette::Text, text);
        p.setColor(gruppe, QPalette::Button, kFensterFarbe);
        p.setColor(gruppe, QPalette::ButtonText, text);
        p.setColor(gruppe, QPalette::BrightText, weiss);
        p.setColor(gruppe, QPalette::Light, weiss);
        p.setColor(gruppe, QPalette::Midlight, QColor(227, 227, 227));
        p.setColor(gruppe, QPalette::Mid, QColor(160, 160, 160));
        p.setColor(gruppe, QPalette::Dark, QColor(160, 160, 160));
        p.setColor(gruppe, QPalette::Shadow, QColor(105, 105, 105));
        // A disabled selection shows in the grey of disabled text rather than the selection
        // colour.
        p.setColor(gruppe, QPalette::Highlight, gesperrt ? kGesperrtText : kAuswahlFarbe);
        p.setColor(gruppe, QPalette::HighlightedText, weiss);
        p.setColor(gruppe, QPalette::Link, QColor(0, 0, 255));
        p.setColor(gruppe, QPalette::LinkVisited, QColor(128, 0, 128));
    }
    return p;
}

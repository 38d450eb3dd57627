/*
 * Writes the message into the label, if one is assigned.
 */
#include "game/ui/Interstitial.h"

#include "engine/ui/Graphic.h"

void Interstitial::ShowInfo(const std::string& mess) {
    if (_countDown) _countDown->SetText(mess);
}

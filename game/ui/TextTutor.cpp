#include "game/ui/TextTutor.h"

#include "engine/ui/Graphic.h"

void TextTutor::SetText(int indexMessage) {
    if (!_switchableText) return;
    _switchableText->SetText(indexMessage == 0 ? "EAT MONSTERS  <SPRITE=0>" : "ESCAPE FROM LAB");
}

#pragma once
// Registers the openers of the messaging screens that other areas open by name
// (screenopeners.h): "Tfrmteksms", which the personnel card's "Sms Gönder" opens. Called once
// at start-up.
namespace messaging {
void registerScreens();
}

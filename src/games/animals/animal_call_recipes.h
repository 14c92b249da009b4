#pragma once
// The recipes of the animals' calls, a file for each group of animals: each
// call is a few voiced stretches, noises and whistles (assets/synth_voice.h)
// mixed over its length. animal_calls.cpp joins the groups and finishes
// every call the same way.
#include <functional>
#include <map>
#include <string>

#include "assets/synth_voice.h"

namespace wumbly {

struct CallRecipe {
  double seconds;  // the call's whole length
  std::function<void(VoiceMix&)> make;
};
// By animal id ("cow").
using CallBook = std::map<std::string, CallRecipe>;

void addFarmCalls(CallBook& book);
void addWildCalls(CallBook& book);
void addBirdCalls(CallBook& book);
void addWaterCalls(CallBook& book);
void addSmallCreatureCalls(CallBook& book);

}  // namespace wumbly

#pragma once

#include <string>

namespace pallidora {

// Declines nouns for the sentences they go into.
class LocalizationManager {
 public:
  // What to put into a sentence for a noun: in German with the article that the sentence calls for, else the noun.
  static std::string ApendSentence(int sentenceId, int nounId);
};

}  // namespace pallidora

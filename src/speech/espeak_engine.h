// The speech engine of the program: espeak-ng in its synchronous mode, with the
// Latin American Spanish voice, reading card texts through their spoken markup.
#pragma once

#include <optional>
#include <string>

#include "speech/speech_engine.h"

namespace dravelo {

// Words per minute: the engine's usual rate, and about 70 % of it for slow speech.
inline constexpr int normal_words_per_minute = 175;
inline constexpr int slow_words_per_minute = 122;

// espeak-ng keeps its state in the process and cannot be started again once ended:
// make one of these per process.
class EspeakEngine : public SpeechEngine {
  public:
    // `data_folder`: where the engine's data is; none for the system's own.
    explicit EspeakEngine(std::optional<std::string> data_folder = std::nullopt);
    ~EspeakEngine() override;
    EspeakEngine(const EspeakEngine&) = delete;
    EspeakEngine& operator=(const EspeakEngine&) = delete;

    std::optional<SpeechFailure> start() override;
    int sample_rate() const override;
    void synthesize(std::string_view text, bool slow, const SampleSink& take) override;

  private:
    std::optional<std::string> data_folder_;
    bool started_ = false;
    bool output_started_ = false;
    int sample_rate_ = 0;
};

} // namespace dravelo

/*
 * Computes one beep in advance, a sine tone with faded ends and a silence after it, and queues it
 * on an SDL audio device whenever a beep is wanted. Device 0 means that there is no sound, and
 * everything that uses the device checks for it.
 */
#include "platform/hosts/sdl/speaker.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/hosts/sdl/hushed_errors.h"

namespace punkta {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kToneSamples = kSampleRate / 8, kGapSamples = kSampleRate / 16;
constexpr int kFadeSamples = kSampleRate / 200;  // a tone that starts or stops at once clicks
constexpr double kPitch = 800, kAmplitude = 6000;
constexpr Uint32 kBeepBytes = (kToneSamples + kGapSamples) * sizeof(std::int16_t);
constexpr Uint32 kMostWaitingBeeps = 3;

}  // namespace

Speaker::Speaker() : beep_(kToneSamples + kGapSamples) {
  for (int i = 0; i < kToneSamples; ++i) {
    // The loudness rises over the first 220 samples and falls over the last 220: at sample 110 it
    // is 6000 * 110 / 220 = 3000. The samples of the gap keep the zeros that the vector was made
    // with.
    const double loudness = kAmplitude * std::min({i, kToneSamples - i, kFadeSamples}) / kFadeSamples;
    beep_[i] = static_cast<std::int16_t>(loudness * std::sin(2 * std::numbers::pi * kPitch * i / kSampleRate));
  }
  const HushedErrors hushed;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  const SDL_AudioSpec format{.freq = kSampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = 1024};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  // SDL opens a device paused, and queued sound would not play without this.
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_ == 0) return;
  // Closing the device would cut off what is still queued. Bytes become samples and then
  // milliseconds: one whole beep of 8268 samples takes 187 ms.
  SDL_Delay(SDL_GetQueuedAudioSize(device_) / Uint32{sizeof(std::int16_t)} * 1000 / kSampleRate);
  SDL_CloseAudioDevice(device_);
}

void Speaker::Beep() {
  // With three whole beeps still queued, a further one is dropped, so a burst of calls cannot go
  // on sounding long afterwards.
  if (device_ != 0 && SDL_GetQueuedAudioSize(device_) < kMostWaitingBeeps * kBeepBytes) {
    SDL_QueueAudio(device_, beep_.data(), kBeepBytes);
  }
}

}  // namespace punkta

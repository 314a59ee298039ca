/*
 * Holds one process-wide set of timer periods and rescales them together. Callers share the object
 * returned by current, and scale rewrites its fields in place, so later reads see the new values
 * while a number copied earlier stays as it was. Factors compound: 0.5 applied twice turns 3000
 * into 750.
 */
#include "core/helpers/timings.h"

#include <algorithm>

namespace korvane {

Timings& Timings::current() {
  static Timings timings;
  return timings;
}

void Timings::scale(double factor) {
  const int attempts = connectAttempts;
  // A period is scaled only if its address is listed here, so a new field has to be added by hand;
  // connectAttempts is left out because it is a count, not a time.
  int* fields[] = {&pingMs,
                   &connectReadyTimeoutMs,
                   &connectRetryGapMs,
                   &silenceGuardMs,
                   &reconnectLockMs,
                   &backoffSecondMs,
                   &autoConnectCooldownMs,
                   &networkEventDelayMs,
                   &tornDownCooldownResetMs,
                   &keptCommandMaxAgeMs,
                   &unsentStallMs,
                   &probeInfoTimeoutMs,
                   &probeLegacyTimeoutMs,
                   &probeFailedWaitMs,
                   &downloadPollMs,
                   &delayedPairMs,
                   &discoveryInfoTimeoutMs,
                   &discoveryNetworkInfoTimeoutMs,
                   &discoveryLegacyTimeoutMs,
                   &qrPermissionWaitMs,
                   &cameraRetryGapMs,
                   &qrSettleMs,
                   &splashBlinkMs,
                   &splashLeaveMs,
                   &clockTickMs,
                   &itemsPageTimeoutMs,
                   &artistsPageTimeoutMs,
                   &ytMorePageTimeoutMs,
                   &itemMenuDelayMs,
                   &queueMenuActionMs,
                   &longPressMs,
                   &unlockBusyMs,
                   &eqPanelSlideMs,
                   &transitionCardMs,
                   &onAirPulseMs,
                   &visualizerStepMs,
                   &micLevelMs,
                   &burstDelayMs,
                   &burstMaxMs,
                   &slowLoadHintMs,
                   &playPauseGuardMs,
                   &titleRetryMs,
                   &playVideoTimeoutMs,
                   &streamResolveTimeoutMs,
                   &imageLoadTimeoutMs,
                   &uploadIdleTimeoutMs,
                   &uploadAnswerTimeoutMs,
                   &adminListTimeoutMs,
                   &wifiJoinTimeoutMs,
                   &tvSearchDebounceMs};
  // The cast drops the fraction and max keeps a period from reaching zero: at 0.05, 3000 becomes
  // 150, 70 becomes 3, and 16 gives 0.8, which ends as 1.
  for (int* field : fields) *field = std::max(1, int(*field * factor));
  connectAttempts = attempts;
}

}  // namespace korvane

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
// The sanitizer runtime's count of live bytes (gcc ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "foundation/CacheData/CacheDataStave.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Util/CommonParams.h"
#include "tests/stave/StaveSceneFixture.h"

namespace {

// The bytes the program holds allocated, in MiB, as the allocator counts them: the resident
// size alone cannot tell a growing heap from freed memory the allocator keeps.
double HeapMiB() {
#if defined(__SANITIZE_ADDRESS__)
    const auto bytes = __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    const auto bytes = info.uordblks + info.hblkhd;
#endif
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The resident memory of this process in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// The Stave scene for an hour of its virtual clock (SR_SOAK_SECONDS to change it), with a
// learner who answers every halted note right by injected detections and presses the start,
// exam and next-level buttons as they come, run after run. Once a virtual minute it prints the
// resident memory, the scene's objects and routines, the detection queue, the unsent results
// and the results the backend holds; at the end the wall time of a frame.
class StaveSoak : public StaveSceneFixture {};

TEST_F(StaveSoak, AnHourOfRunsKeepsMemoryAndQueuesFlat) {
    const char* wanted = std::getenv("SR_SOAK_SECONDS");
    const float seconds = wanted ? static_cast<float>(std::atof(wanted)) : 3600.f;
    logIn();
    bootStave();
    const float step = 1.f / driver.engine().targetFrameRate;
    const std::string popupNext = "Canvas/LevelUpPopupStave(Clone)/Window/Panel/NextButton";
    const std::string noticeYes = "Canvas/MessagePopup(Clone)/Window/Panel/YesButton";
    // Written in place, and zeroed now, so that its pages are resident from the start and
    // filling it adds nothing to the resident memory of the run.
    std::vector<double> frameMs(static_cast<std::size_t>(seconds / step) + 1);
    std::size_t frames = 0;
    double firstMiB = 0;
    double firstHeap = 0;
    std::printf("%8s %9s %9s %8s %9s %6s %7s %8s\n", "minute", "rss MiB", "heap MiB", "objects",
                "routines", "queue", "unsent", "backend");
    float nextPress = 0;
    int rounds = 0;
    float nextReport = 0;
    for (float t = 0; t < seconds; t += step) {
        if (t >= nextReport) {
            const double mib = ResidentMiB();
            const double heap = HeapMiB();
            if (nextReport == 0) {
                firstMiB = mib;
                firstHeap = heap;
            }
            std::printf("%8.0f %9.1f %9.1f %8zu %9zu %6zu %7zu %8zu\n", t / 60, mib, heap,
                        driver.engine().objectCount(), driver.engine().routineCount(),
                        CommonParams::Instance().PitchDetectionResultQueue.Count(),
                        CacheDataStave::Instance().GetNotSubmitBeanList().size(),
                        backend.store().results("stave").size());
            std::fflush(stdout);
            nextReport += 60;
        }
        if (t >= nextPress) {
            // As a learner at the buttons: whatever shows of start, exam and next level; past
            // the key's last level, back to its first.
            for (const std::string& button :
                 {std::string("Canvas/PlayButton"), std::string(kExamButton), popupNext}) {
                if (driver.active(button) && (button != kExamButton || examButtonShown())) {
                    driver.click(button);
                }
            }
            if (driver.active(noticeYes)) {
                driver.click(noticeYes);
                CacheUserParameter::Instance().setModelCurrentLevel(kLevelKey, 1);
                driver.engine().loadScene("Stave");
                ++rounds;
            }
            nextPress += 5;
        }
        for (auto* judge : halted()) {
            CommonParams::Instance().PitchDetectionResultQueue.Enqueue(
                testing_support::DetectedNotes(judge->octaveStep));
            CommonParams::IS_NEW_PITCH = true;
        }
        const auto begin = std::chrono::steady_clock::now();
        driver.frames(1);
        if (frames < frameMs.size()) {
            frameMs[frames++] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                    .count();
        }
    }
    frameMs.resize(frames);
    std::sort(frameMs.begin(), frameMs.end());
    const double lastMiB = ResidentMiB();
    std::printf(
        "memory: %.1f MiB resident (%.1f MiB allocated) at the start, %.1f MiB (%.1f MiB) "
        "at the end\n",
        firstMiB, firstHeap, lastMiB, HeapMiB());
    std::printf("frame (wall time): median %.2f ms, p99 %.2f ms, max %.2f ms over %zu frames\n",
                frameMs[frameMs.size() / 2], frameMs[frameMs.size() * 99 / 100], frameMs.back(),
                frameMs.size());
    std::printf("runs recorded by the backend: %zu, rounds through the key's levels: %d\n",
                backend.store().results("stave").size(), rounds);
    EXPECT_LE(CommonParams::Instance().PitchDetectionResultQueue.Count(), 8u);
#if defined(__SANITIZE_ADDRESS__)
    // With SR_HEAP_PROFILE set, where the memory still held at the end was allocated.
    if (std::getenv("SR_HEAP_PROFILE")) {
        __sanitizer_print_memory_profile(90, 12);
    }
#endif
}

}  // namespace

/*
 * Runs the tests and turns an error logged during a test into a failure of that test, unless the
 * test has removed it with TakeErrors. The listener and TakeErrors share one list.
 */
#include <gtest/gtest.h>

#include "common/ErrorWatch.h"
#include "platform/core/Log.h"

namespace Tolva::Testing {
namespace {

std::vector<std::string> loggedErrors;

class ErrorWatch : public testing::EmptyTestEventListener, public Platform::Tracked {
public:
    ErrorWatch() {
        Platform::Log::Written().Connect(*this, [](Platform::Log::Level level, std::string_view text) {
            if (level == Platform::Log::Level::Error) loggedErrors.emplace_back(text);
        });
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        // The exchange empties the list, so an error is not charged to the next test as well.
        for (const std::string& error : std::exchange(loggedErrors, {})) ADD_FAILURE() << "logged: " << error;
    }
};

} // namespace

int TakeErrors(std::string_view text) {
    const auto mentions = [&](const std::string& error) { return error.find(text) != std::string::npos; };
    return static_cast<int>(std::erase_if(loggedErrors, mentions));
}

} // namespace Tolva::Testing

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Tolva::Platform::Log::SetEcho(false);
    // GoogleTest takes ownership of the listener. End events reach the last appended listener
    // first, so the default printer already sees these failures.
    testing::UnitTest::GetInstance()->listeners().Append(new Tolva::Testing::ErrorWatch);
    return RUN_ALL_TESTS();
}

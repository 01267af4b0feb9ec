#include <gtest/gtest.h>
#include <xercesc/util/PlatformUtils.hpp>

namespace kalvo::test {
namespace {

/// Does for a test program what the host does for the plug-in: it keeps Xerces initialised while the tests run.
class XercesEnvironment : public testing::Environment {
public:
    void SetUp() override { xercesc::XMLPlatformUtils::Initialize(); }
    void TearDown() override { xercesc::XMLPlatformUtils::Terminate(); }
};

// GoogleTest takes ownership, and its own main function leaves no later moment to register.
[[maybe_unused]] const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new XercesEnvironment);

}  // namespace
}  // namespace kalvo::test

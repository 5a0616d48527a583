/*
 * Plays a particle system built from an XML configuration on a test stage and checks how many
 * particles live, where they are and which colour they show. The tests change a running emitter
 * and move time by hand, so the expected counts and places follow from rate, speed and age.
 * Malformed settings must be refused on construction.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/Text.h"
#include "platform/render/Texture.h"
#include "platform/storage/Xml.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A hundred particles at most, each living one second, make a rate of 100 a second, so half a
// second of emission yields 50.
constexpr const char* JET = R"(<particleEmitterConfig>
  <texture name="jet.png"/> <maxParticles value="100"/> <particleLifeSpan value="1"/> <duration value="0.5"/>
  <sourcePosition x="100" y="0"/> <speed value="200"/> <angle value="90"/>
  <startParticleSize value="20"/> <FinishParticleSize value="20"/>
  <startColor red="1" green="0" blue="0" alpha="1"/> <finishColor red="1" green="0" blue="0" alpha="1"/>
</particleEmitterConfig>)";

class Particles : public testing::Test {
protected:
    Ref<ParticleSystem> add(const std::string& configuration) {
        return test.add<ParticleSystem>(std::make_shared<XmlElement>(XmlElement::parse(configuration).value()),
                                        Texture::fromColor(4, 4));
    }

    TestStage test;
};

TEST_F(Particles, AreBornAtTheirRateWhateverTheFrameAndThenLeaveTheClock) {
    const auto jet = add(JET);
    jet->start();
    frameClock().advance(0.9);
    EXPECT_EQ(jet->numParticles(), 50);
    EXPECT_FALSE(jet->isEmitting());
    // The last particle is born at 0.5 and dies at 1.5; at 1.6 seconds nothing is left to move.
    frameClock().advance(0.7);
    EXPECT_FALSE(frameClock().contains(jet.get()));

    jet->setMaxNumParticles(6000);
    jet->start(0.01);
    test.advance(0.1);
    // The rate follows the new maximum: 6000 a second for 0.01 seconds.
    EXPECT_EQ(jet->numParticles(), 60);
}

TEST_F(Particles, FlyFromWhereTheEmitterStoodInTheColourTheyWereBornWith) {
    const auto jet = add(JET);
    jet->setY(500);
    jet->setScaleY(-1);
    jet->start(1);
    test.advance(0.4);
    jet->setEmitterX(300);
    jet->setColors(0x00FF00, 0x00FF00);
    test.advance(0.4);
    // Flipped, the jet flies up from y = 500 at 200 a second. Red particles aged 0.4 to 0.8
    // seconds span y 420 to 340 at the old place, green ones up to 0.4 old span 500 to 420 at the
    // new.
    EXPECT_TRUE(isNear(test.pixel({100, 380}), 0xFF0000));
    EXPECT_TRUE(isNear(test.pixel({300, 460}), 0x00FF00));
    EXPECT_EQ(test.pixel({100, 460}), test.pixel({600, 900}));
}

TEST_F(Particles, RefuseAMalformedConfiguration) {
    // The XML stays well formed each time; it is the particle count, the life span of zero or the
    // speed that is refused.
    for (const auto& [from, to] :
         {std::pair{R"(value="100")", R"(value="1e9")"}, {R"(value="1")", R"(value="0")"}, {"200", "fast"}})
        EXPECT_THROW(add(text::replaceAll(JET, from, to)), std::runtime_error) << to;
    EXPECT_THROW(make<ParticleSystem>(nullptr, nullptr), std::invalid_argument);
}

} // namespace
} // namespace velkaro

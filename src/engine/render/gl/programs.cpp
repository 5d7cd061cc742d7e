/*
 * Builds shader programs out of one shared GLSL text, in which the bits of a features mask switch
 * blocks on and off. A Program puts the defines for its bits before the common varyings and each
 * stage's source, compiles and links the two, and then looks up its uniforms and fixes its texture
 * units. Programs keeps the results by mask, so a mask met again only has to be put in use.
 * Uniforms are written to the program in use, so use must come before set, and all of it needs a
 * current OpenGL ES 3 context.
 */
#include "engine/render/gl/programs.h"

#include <string>

#include "engine/core/problems.h"

namespace tide::gl {
namespace {

// In the order of the enumerations.
constexpr const char* FeatureNames[] = {"BATCHED",      "DISTANCE_FIELD", "TEXTURED",     "LIT",
                                        "EMISSION_MAP", "SILHOUETTE",     "PULSE",        "ALPHA_TEST",
                                        "DITHER",       "DEPTH_ONLY",     "UNTINTED",     "DEPTH_PER_VERTEX",
                                        "PLANES",       "MIPMAPPED",      "GLOW_FALLOFF", "IN_WORLD"};
// A name's place here becomes its attribute location, so the order must be that of the Attribute
// enumeration: aCaster, the eighth, is bound to location 7.
constexpr const char* AttributeNames[] = {"aPosition",     "aUv",    "aColor",  "aNormal",
                                          "aOutlineColor", "aEdges", "aCovers", "aCaster"};
// Indexed by Uniform. The assertion below checks only how many there are, so two names swapped
// would still build and send values to the wrong uniforms.
constexpr const char* UniformNames[] = {
    "uViewProjection", "uModel", "uFlatDepth",      "uUvTransform", "uEmissionUvTransform",
    "uTint",           "uEye",   "uLightDirection", "uLightColor",  "uAmbient",
    "uEmission",       "uRim",   "uGloss",          "uCutoff",      "uDitherRange",
    "uPulseDrift",     "uPlanes"};
static_assert(std::size(UniformNames) == size_t(Uniform::Count));

// The picture may be drawn by the CPU, so whatever can be is worked out per vertex. Colour leaves the fragment
// shader multiplied by alpha, as it is in textures.
constexpr const char* Varyings = R"(
VARYING vec4 vColor;
#if defined(TEXTURED) || defined(GLOW_FALLOFF)
VARYING vec2 vUv;
#endif
#ifdef DISTANCE_FIELD
VARYING vec4 vOutlineColor;
VARYING vec3 vEdges;
#endif
#ifdef LIT
VARYING vec3 vNormal;
VARYING vec3 vToEye;
#endif
#ifdef EMISSION_MAP
VARYING vec2 vEmissionUv;
#endif
#ifdef DITHER
VARYING float vCoverage;
#endif
)";

// Not every mix of features compiles: BATCHED declares no normal for LIT, and whatever reads vUv
// needs TEXTURED or GLOW_FALLOFF. The invariant position lets variants that work it out alike
// reach equal depths for the same mesh. A flat depth is multiplied by w because the device divides
// by w afterwards: with x 0.25 and w 5, z is 1.25 and ends as 0.25 at every corner. With uEye.w 0,
// vToEye is one direction for all vertices; with 1, it points to the eye's place. The 0.0001 keeps
// an empty dither range from dividing by zero.
constexpr const char* VertexSource = R"(
in vec3 aPosition, aNormal, aEdges;
in vec2 aUv;
in vec4 aColor, aOutlineColor;
in float aCovers;
uniform mat4 uViewProjection, uModel;
uniform vec4 uUvTransform, uEmissionUvTransform, uTint, uFlatDepth, uEye, uDitherRange;
invariant gl_Position;

#ifdef DEPTH_PER_VERTEX
// What all the corners of one mesh's silhouette share.
struct Caster {
    mat4 localToWorld;
    vec4 color;
    vec4 flatDepth;
};
layout(std140) uniform Casters {
    Caster uCasters[SHADOW_CASTERS];
};
in float aCaster;
#endif

vec4 premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

void main() {
#ifdef BATCHED
    vec3 position = aPosition;
#else
#ifdef DEPTH_PER_VERTEX
    int caster = int(aCaster);
#endif
#ifdef IN_WORLD
    // Where the place of each would leave them, as it is nothing more.
    vec3 position = aPosition;
    vec3 normal = aNormal;
#else
#ifdef DEPTH_PER_VERTEX
    mat4 model = uCasters[caster].localToWorld;
#else
    mat4 model = uModel;
#endif
    vec3 position = (model * vec4(aPosition, 1.0)).xyz;
    vec3 normal = mat3(model) * aNormal;
#endif
#endif
    gl_Position = uViewProjection * vec4(position, 1.0);
#ifdef DEPTH_PER_VERTEX
    gl_Position.z = uCasters[caster].flatDepth.x * gl_Position.w;
#else
    if (uFlatDepth.y > 0.0)
        gl_Position.z = uFlatDepth.x * gl_Position.w;
#endif

#if defined(SILHOUETTE) && defined(DEPTH_PER_VERTEX)
    vColor = premultiplied(uCasters[caster].color);
#elif defined(SILHOUETTE)
    vColor = premultiplied(uTint);
#else
    vColor = premultiplied(aColor * uTint);
#endif
#if defined(BATCHED) && !defined(DISTANCE_FIELD)
    // Alpha blending of a colour whose alpha is 0 adds it to what is there.
    vColor.a *= aCovers;
#endif
#if defined(TEXTURED) || defined(GLOW_FALLOFF)
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef DISTANCE_FIELD
    vOutlineColor = premultiplied(aOutlineColor * uTint);
    vEdges = aEdges;
#endif
#ifdef LIT
    vNormal = normalize(normal);
    vToEye = normalize(uEye.xyz - position * uEye.w);
#endif
#ifdef EMISSION_MAP
    vEmissionUv = aUv * uEmissionUvTransform.xy + uEmissionUvTransform.zw;
#endif
#ifdef DITHER
    vCoverage = (distance(uEye.xyz, position) - uDitherRange.x) / max(uDitherRange.y - uDitherRange.x, 0.0001);
#endif
}
)";

// In main the first feature of the chain wins, so DISTANCE_FIELD ignores PLANES and MIPMAPPED. Its
// cover is a half where the field equals an edge and, with vEdges.z 0, goes from 0 to 1 over about
// one pixel's change. In picture, brightness 126 with both colours 128 gives trunc(146.67 -
// 18.125) = 128 for red, green and blue. shade caps its result at alpha, as a premultiplied colour
// must not exceed it. Dithering keeps more pixels with distance: in a range from 2 to 4, about
// half remain at 3. DEPTH_ONLY skips the lighting but still discards.
constexpr const char* FragmentSource = R"(
uniform sampler2D uMainTexture, uEmissionTexture;
uniform vec4 uLightDirection, uLightColor, uAmbient[3], uEmission, uRim, uGloss, uCutoff, uPulseDrift;
out vec4 outColor;

#if defined(MIPMAPPED)
// Only the nearest mipmap is read; leaning to the larger one keeps pictures crisp.
#define READ(picture, uv) texture(picture, uv, -0.5)
#else
#define READ(picture, uv) texture(picture, uv)
#endif

#ifdef LIT
vec3 shade(vec4 surface) {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 ambient = mix(uAmbient[1].rgb, normal.y > 0.0 ? uAmbient[0].rgb : uAmbient[2].rgb, abs(normal.y));
    float diffuse = max(dot(normal, uLightDirection.xyz) * 0.4 + 0.08, 0.0);
    float highlight = max(dot(normal, normalize(uLightDirection.xyz + vToEye)), 0.0);
    highlight /= uGloss.x - uGloss.x * highlight + highlight;  // Close to a power, and much cheaper.
    float rim = pow(clamp(1.0 - dot(normal, vToEye), 0.0001, 1.0), uRim.a);
    vec3 emission = uEmission.rgb;
#ifdef EMISSION_MAP
    emission *= texture(uEmissionTexture, vEmissionUv).rgb;
#endif
    vec3 glow = uLightColor.rgb * (highlight * highlight * uGloss.y) + uRim.rgb * rim + emission;
    return min(surface.rgb * (ambient + uLightColor.rgb * diffuse) + glow * surface.a, surface.a);
}
#endif

#ifdef PLANES
// A movie's planes: the brightness in the main texture, blue and red side by side at half its size in their own.
uniform sampler2D uColors;
uniform vec4 uPlanes;

// BT.601 in the studio range, in whole levels, each part cut towards zero as the CPU's tables do, so that a picture read
// texel for pixel has the same colours to the level. Each product of a level and a factor over 256 is exact in a float,
// so it is multiplied once by the factor already divided.
vec4 picture(vec2 uv) {
    float sampled = READ(uMainTexture, uv).r;
    vec2 colorSampled = READ(uColors, uv * uPlanes.xy).rg;
    // (298 (level - 16) + 128) / 256.
    float brightness = trunc(floor(sampled * 255.0 + 0.5) * (298.0 / 256.0) - 18.125);
    vec2 colors = floor(colorSampled * 255.0 - 127.5);
    float blue = colors.x;
    float red = colors.y;
    vec3 color = brightness + vec3(trunc(red * (409.0 / 256.0)),
                                   trunc(red * (-208.0 / 256.0)) + trunc(blue * (-100.0 / 256.0)),
                                   trunc(blue * (516.0 / 256.0)));
    return vec4(clamp(color * (1.0 / 255.0), 0.0, 1.0), 1.0);
}
#else
vec4 picture(vec2 uv) {
    return READ(uMainTexture, uv);
}
#endif

void main() {
    vec4 color = vColor;
#if defined(DISTANCE_FIELD)
    float field = texture(uMainTexture, vUv).r;
    float slope = 0.5 / (0.5 * length(vec2(dFdx(field), dFdy(field))) + vEdges.z + 0.001);
    vec2 cover = clamp((field - vEdges.xy) * slope + 0.5, 0.0, 1.0);
    color = mix(vOutlineColor * cover.y, vColor, cover.x);
#elif defined(PULSE)
    color *= picture(vUv + uPulseDrift.xy + sin(vUv.yx * 25.0) * uPulseDrift.zw);
#elif defined(UNTINTED)
    color = picture(vUv);
#elif defined(TEXTURED)
    color *= picture(vUv);
#elif defined(GLOW_FALLOFF)
    // The glow picture's stops, from the middle out: 1, 0.55 at 0.35 of the way, 0.13 at 0.7, nothing at the rim.
    float far = length(vUv * 2.0 - 1.0);
    color *= far < 0.35 ? mix(1.0, 0.55, far / 0.35)
           : far < 0.7  ? mix(0.55, 0.13, (far - 0.35) / 0.35)
                        : mix(0.13, 0.0, min((far - 0.7) / 0.3, 1.0));
#endif
#ifdef ALPHA_TEST
    if (color.a < uCutoff.x)
        discard;
#endif
#ifdef DITHER
    if (vCoverage < fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))))
        discard;
#endif
#if defined(LIT) && !defined(DEPTH_ONLY)
    color.rgb = shade(color);
#endif
    outColor = color;
}
)";

// The version must stay the first line, as GLSL ES 3.00 demands. The caster count comes from the
// C++ constant, so the shader's array and the code that fills it share one limit.
std::string header(unsigned features) {
    std::string text = "#version 300 es\nprecision highp float;\n#define SHADOW_CASTERS " +
                       std::to_string(ShadowCastersPerDraw) + "\n";
    // Bit n defines name n: features 5, which is Batched and Textured, adds BATCHED and TEXTURED.
    // Bits beyond the names add nothing.
    for (size_t bit = 0; bit < std::size(FeatureNames); ++bit)
        if (features >> bit & 1)
            text += std::string("#define ") + FeatureNames[bit] + "\n";
    return text;
}

// Compiles one stage and attaches it. A failure is reported with the driver's log, cut to fit the
// buffer, and the shader is attached all the same, so the link then reports its own failure.
void attachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Problems::report("A shader does not compile: {}", log);
    }
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached, and goes with the program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(unsigned features) : _id(glCreateProgram()) {
    // Both stages take the same varyings text, with VARYING as out here and in below, so their
    // declarations cannot drift apart.
    attachShader(_id, GL_VERTEX_SHADER, header(features) + "#define VARYING out\n" + Varyings + VertexSource);
    attachShader(_id, GL_FRAGMENT_SHADER, header(features) + "#define VARYING in\n" + Varyings + FragmentSource);
    // Must come before linking, which is when bindings take effect. Names that a variant lacks may
    // be bound without error, so every variant has the same locations and one vertex layout can
    // serve them all.
    for (GLuint i = 0; i < std::size(AttributeNames); ++i)
        glBindAttribLocation(_id, i, AttributeNames[i]);
    glLinkProgram(_id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[1024] = "";
        glGetProgramInfoLog(_id, sizeof log, nullptr, log);
        Problems::report("A shader does not link: {}", log);
    }

    // A uniform that the variant lacks, or that the compiler dropped as unused, gets -1, which
    // glUniform calls silently ignore.
    for (size_t i = 0; i < _locations.size(); ++i)
        _locations[i] = glGetUniformLocation(_id, UniformNames[i]);
    // Only variants with DEPTH_PER_VERTEX declare this block; for others the index is invalid.
    if (const GLuint casters = glGetUniformBlockIndex(_id, "Casters"); casters != GL_INVALID_INDEX)
        glUniformBlockBinding(_id, casters, ShadowCasterBinding);
    // The sampler units below are set on the program in use. They stay with it, so once is enough.
    use();
    glUniform1i(glGetUniformLocation(_id, "uMainTexture"), MainTextureUnit);
    glUniform1i(glGetUniformLocation(_id, "uEmissionTexture"), EmissionTextureUnit);
    glUniform1i(glGetUniformLocation(_id, "uColors"), PlanesTextureUnit);
}

Program::~Program() {
    glDeleteProgram(_id);
}

// Writes to whichever program is in use, though the location is this one's. The values must lie
// one after another, as the three of uAmbient do.
void Program::set(Uniform uniform, const Vec4* values, size_t count) const {
    glUniform4fv(_locations[size_t(uniform)], GLsizei(count), &values->x);
}

// Sent without transposing, so value[0] must be the first column.
void Program::set(Uniform uniform, const Mat4& value) const {
    glUniformMatrix4fv(_locations[size_t(uniform)], 1, GL_FALSE, &value[0].x);
}

// The mask is both the key and the constructor's argument, as a Program can be neither copied nor
// moved and is built in place. Map nodes stay put, so the reference remains good when more
// variants are added.
const Program& Programs::use(unsigned features) {
    const Program& program = _programs.try_emplace(features, features).first->second;
    program.use();
    return program;
}

}  // namespace tide::gl
